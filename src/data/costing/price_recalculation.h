// The price recalculation: the items of the chosen algorithms with their present and computed prices, the warnings
// that a user reads before replacing, and the replacement itself.
#pragma once

#include "data/costing/price_formulas.h"

// Which prices a replacement writes: bit 1 the record price, bit 2 the three trade prices.
enum class TReplaceMode { Registered = 1, Trade = 2, All = 3 };

// The computed price, or the present one where the formula is empty.
qint64 EffectivePrice(const TIndexAlgoritmRecord& item, TPriceKind kind);
// "Błąd" when a formula is faulty, else the prices that fall below the one before, such as "CM>CH"; empty when the
// prices rise from the record price to the retail price.
QString PriceWarnings(const TIndexAlgoritmRecord& item);
// The change of the computed price against the present one, in hundredths of a percent; none where the computed one
// is a marker, and the largest value where the present one is not positive and the computed one is.
std::optional<qint64> PriceDifference(qint64 current, qint64 computed);
QString PriceDifferenceText(qint64 current, qint64 computed);

// What the user is asked to confirm before the shown items' prices are replaced; empty when nothing is amiss.
QString ReplacementWarning(const TIndexAlgoritmList& items, TReplaceMode mode);

// The items that the algorithms cost, with their present prices. Only those with a catalogue record take part.
TIndexAlgoritmList LoadRecalcItems(const TDatabaseIdArray& algorithmIds);

// Writes the computed prices of the shown items as one change and makes them the present ones. A price whose formula
// is empty or faulty is left as it stands.
Result<> ReplaceRecalculatedPrices(TIndexAlgoritmList& items, TReplaceMode mode);

// The data of the message that tells other workstations of a replacement, and what they read back from it.
struct RecalcMessage {
    TDatabaseIdArray AlgorithmIds;
    QString Mask;
    TReplaceMode Mode = TReplaceMode::All;

    bool operator==(const RecalcMessage&) const = default;
};
QString RecalcMessageText(const RecalcMessage& message);
// None when the text is damaged.
std::optional<RecalcMessage> ParseRecalcMessage(const QString& text);
