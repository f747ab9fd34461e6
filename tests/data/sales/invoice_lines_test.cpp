#include "data/sales/invoice_lines.h"
#include "support/assertions.h"

#include <QStringList>

using testing::ElementsAre;

namespace {

InvoiceTerms At(TMoney price, TPercent discount = 0)
{
    return {.Price = price, .Discount = discount, .VatId = 1, .VatPercent = 230};
}

SourceLine Sold(TId itemId, TQuantity count, const InvoiceTerms& terms)
{
    return {.Item = {.Id = itemId}, .Terms = terms, .Count = count, .StockPrice = 10'000};
}

// Each row as "item: count at price = gross".
QStringList StoredRows(const TInvoiceList& lines)
{
    QStringList rows;
    for (const auto& [itemId, side] : DifferenceRows(lines))
        rows << QString("%1: %2 at %3 = %4").arg(itemId).arg(side.Count).arg(side.Terms.Price).arg(side.Gross);
    return rows;
}

} // namespace

TEST(InvoiceLines, AreRoundedAtEveryStep)
{
    EXPECT_EQ(ComputeLineAmounts(At(100'000, 55), 3'000, TPricing::FromNet), (LineAmounts{283'500, 65'200, 348'700}));
    EXPECT_EQ(ComputeLineAmounts(At(123'400, 55), -7'000, TPricing::FromNet),
              (LineAmounts{-816'200, -187'700, -1'003'900}));
    // 12,345 is 12,35 a piece before 1,5 pieces make 18,525, which is 18,53: never 1,5 x 12,345 = 18,5175.
    EXPECT_EQ(ComputeLineAmounts(At(123'450), 1'500, TPricing::FromNet), (LineAmounts{185'300, 42'600, 227'900}));
    // 0,8130 is 1,00 gross on a receipt, but 0,81 net on an invoice.
    EXPECT_EQ(ComputeLineAmounts(At(8'130), 100'000, TPricing::FromGross), (LineAmounts{813'000, 187'000, 1'000'000}));
    EXPECT_EQ(ComputeLineAmounts(At(8'130), 100'000, TPricing::FromNet), (LineAmounts{810'000, 186'300, 996'300}));
}

TEST(InvoiceLines, AnOrderPriceSurvivesTheWayToTheBaseCurrencyAndBack)
{
    constexpr TRate Rate = 4'123'456;
    EXPECT_EQ(OrderPriceInBase(123'456, Rate), 509'100);
    EXPECT_EQ(OrderPriceInBase(OrderPriceInCurrency(509'100, Rate), Rate), 509'100);
    EXPECT_EQ(OrderPriceInCurrency(412'300, Rate), 100'000);
}

TEST(InvoiceLines, RowsOfOneItemMergeOnlyOnEqualTerms)
{
    InvoiceTerms renamed = At(100'000);
    renamed.AltName = "Inna";
    const TInvoiceList lines = BuildInvoiceLines(
        {},
        {Sold(1, 1'000, At(100'000)), Sold(2, 1'000, At(100'000)), Sold(1, 500, renamed), Sold(1, 2'000, At(100'000))},
        TPricing::FromNet);
    EXPECT_THAT(StoredRows(lines),
                ElementsAre("1: 3000 at 100000 = 369000", "2: 1000 at 100000 = 123000", "1: 500 at 100000 = 61500"));
    EXPECT_EQ(lines[0].ToBe.Value, 30'000);
}

TEST(InvoiceLines, ACorrectionStoresOnlyTheDifferences)
{
    const TInvoiceList issued = BuildInvoiceLines({}, {Sold(1, 10'000, At(100'000))}, TPricing::FromNet);
    const struct {
        const char* Story;
        SourceLines Now;
        QStringList Rows;
    } cases[] = {
        {"untouched", {Sold(1, 10'000, At(100'000))}, {}},
        {"two returned", {Sold(1, 8'000, At(100'000))}, {"1: -2000 at 100000 = -246000"}},
        {"all returned", {}, {"1: -10000 at 100000 = -1230000"}},
        {"new price", {Sold(1, 10'000, At(90'000))}, {"1: -10000 at 100000 = -1230000", "1: 10000 at 90000 = 1107000"}},
        {"new price for the first of two rows",
         {Sold(1, 4'000, At(90'000)), Sold(1, 6'000, At(100'000))},
         {"1: -4000 at 100000 = -492000", "1: 4000 at 90000 = 442800"}},
        {"item added", {Sold(1, 10'000, At(100'000)), Sold(2, 1'000, At(10'000))}, {"2: 1000 at 10000 = 12300"}},
    };
    for (const auto& [story, now, rows] : cases) {
        const TInvoiceList corrected = BuildInvoiceLines(issued, now, TPricing::FromNet);
        EXPECT_EQ(StoredRows(corrected), rows) << story;

        const TInvoiceList readBack = ApplyInvoiceRows(issued, DifferenceRows(corrected));
        EXPECT_EQ(StoredRows(readBack), rows) << story;
        EXPECT_EQ(readBack.size(), corrected.size()) << story;
    }
}

TEST(InvoiceLines, AReceiptIsCorrectedByItsOwnArithmetic)
{
    const TInvoiceList issued = BuildInvoiceLines({}, {Sold(1, 100'000, At(8'130))}, TPricing::FromGross);
    EXPECT_THAT(StoredRows(BuildInvoiceLines(issued, {Sold(1, 99'000, At(8'130))}, TPricing::FromGross)),
                ElementsAre("1: -1000 at 8130 = -10000"));
}
