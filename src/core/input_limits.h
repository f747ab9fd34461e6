// The limits that the windows put on what is typed, for the writers to check as well: whatever calls a writer (the
// terminal, the generator, an import, a later window) stores nothing that the first window would have refused, and
// is told so in the same words.
#pragma once

#include "core/result.h"
#include "core/types.h"

#include <initializer_list>

// A closed range of a scaled figure, with the decimals it holds and those a refusal shows.
struct InputLimit {
    qint64 Least = 0;
    qint64 Largest = 0;
    int HeldDecimals = 0;
    int ShownDecimals = 0;
    bool Grouped = true; // a year is shown without its thousands parted

    bool Holds(qint64 value) const { return value >= Least && value <= Largest; }
};

// "Ilość musi mieścić się między 0,001 a 999 999,999": the words of every range refused, dates too.
QString OutOfRangeText(const QString& caption, const QString& least, const QString& largest);
Result<> CheckLimit(qint64 value, const InputLimit& limit, const QString& caption);
// The first refusal of several checks, or none.
Result<> FirstRefusal(std::initializer_list<Result<>> checks);

namespace InputLimits {

// A ledger month, and the years of the days that a record may bear (core/dates.h).
inline constexpr InputLimit Month{1, 12, 0, 0};
inline constexpr InputLimit RecordYear{1990, 2099, 0, 0, false};

// Quantities in thousandths: an order's line orders something, at most 999 999,999, and so does a reservation and
// a counted entry of a stocktaking; a line of a WNT invoice takes up to 99 999 999,999, and 0 deletes it, and so does
// a line of a sales invoice.
inline constexpr InputLimit OrderedCount{1, 999'999'999, 3, 3};
inline constexpr InputLimit UeInvoiceCount{0, 99'999'999'999, 3, 3};
inline constexpr InputLimit InvoiceCount{0, 99'999'999'999, 3, 3};
// A supplier's least order and package, at most 9 999,999 of the purchase unit.
inline constexpr InputLimit SupplierPackCount{0, 9'999'999, 3, 3};
// A production order's quantity, at most 999 999,999; an order of no product may have none.
inline constexpr InputLimit CommisionCount{0, 999'999'999, 3, 3};

// Money in ten-thousandths, shown with its two decimals. A payment's value, what a purchase invoice comes to and was
// paid at once, and the net of its line are at most 99 999 999,99; what a payment settles, and a correction's amounts,
// may as well be negative. Bounded so, a cash report, a register or a balance sums millions of them within the 64 bits
// of a figure.
inline constexpr InputLimit Amount{0, 999'999'999'900, 4, 2};
inline constexpr InputLimit SignedAmount{-999'999'999'900, 999'999'999'900, 4, 2};
// A line's VAT on a purchase invoice, within 999 999,99 and negative on a correction only; so is an amount typed into
// the ledger, either way.
inline constexpr InputLimit SmallAmount{0, 9'999'999'900, 4, 2};
inline constexpr InputLimit SignedSmallAmount{-9'999'999'900, 9'999'999'900, 4, 2};
// The opening balance of a cash box or an account, at most 999 999 999,99.
inline constexpr InputLimit OpeningBalance{0, 9'999'999'999'900, 4, 2};
// Prices of one unit: on orders and a supplier's terms at most 9 999 999,99, on a WNT invoice 999 999 999,99, on a
// sales invoice 999 999 999,9999, and a stocktaking's counted entry 9 999 999,9999.
inline constexpr InputLimit OrderPrice{0, 99'999'999'900, 4, 2};
inline constexpr InputLimit UeInvoicePrice{0, 9'999'999'999'900, 4, 2};
inline constexpr InputLimit InvoicePrice{0, 9'999'999'999'999, 4, 4};
inline constexpr InputLimit CountedPrice{0, 99'999'999'999, 4, 4};
// A discount in tenths of a percent, at most 99,9 %; a sales invoice's line may give the goods away.
inline constexpr InputLimit Discount{0, 999, 1, 1};
inline constexpr InputLimit InvoiceDiscount{0, 1'000, 1, 1};
// The days a supplier declares for a delivery, 0 for none.
inline constexpr InputLimit DeliveryDays{0, 99, 0, 0};

// An exchange rate in millionths: 0,000001 to 999 999,999999; the factor by which a price list copies another's
// prices may be 0.
inline constexpr InputLimit ExchangeRate{1, 999'999'999'999, 6, 6};
inline constexpr InputLimit CopyFactor{0, 999'999'999'999, 6, 6};

// The length of one executed operation in seconds: at most the day on which it is booked.
inline constexpr InputLimit ExecutedWorkTime{0, 86'400, 0, 0};

} // namespace InputLimits
