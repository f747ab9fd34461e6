#include "analysis/sales/sell_index_queries.h"
#include "core/sql/sql.h"
#include "entries/analyses.h"
#include "sales_analysis_test.h"

using testing::ElementsAre;

namespace {

class SellIndexes : public SalesAnalysisTest {
protected:
    static QWidget& Open() { return SalesAnalysisTest::Open(TMenuItem::AnalizeSellIndex, "TAAnalizeSellIndex"); }

    static std::vector<QString> CodesFor(const QString& mask)
    {
        std::vector<QString> codes;
        for (const TSellIndexItem& row : LoadSellIndexes({.ItemMask = mask}))
            codes.push_back(row.Item.Code);
        return codes;
    }
};

} // namespace

// The walk-through's one sale, counted by item, and summed over the documents that sold it.
TEST_F(SellIndexes, ListsTheWalkThroughAndSumsAnItemOverItsDocuments)
{
    SellTheWalkThrough();
    ExecuteSellIndexView = nullptr;
    QWidget& window = Open();
    EXPECT_THAT(ListLines(window), ElementsAre("01-02-03-T | Towar T | szt | 12,500 | 231,1300 | 157,1500 | 73,9800"));
    EXPECT_EQ(Shown(window, "ESumNetto"), "231,1300");
    Shot(window, "sell_indexes");

    // "Wykres" stays disabled while the chart is unbound, and bound gets the item and the filters.
    EXPECT_FALSE(IsEnabled(window, "BtnView"));
    EXPECT_EQ(TextOf(window, "BtnView"), "Wykres");
    SellViewRequest asked;
    ExecuteSellIndexView = [&](const SellViewRequest& request) { asked = request; };
    FocusRow(window, "01-02-03-T");
    Press(window, Qt::Key_Space);
    ExecuteSellIndexView = nullptr;
    EXPECT_EQ(asked.ItemId, T);
    EXPECT_EQ(asked.From, FirstDayOfYear(GetSystemYear()));
    EXPECT_EQ(asked.Kinds, TInvoiceTypes{TInvoiceType::FV});

    // A second sale of 2,5 at 19,99 less 7,5 %: 46,23 more, at 13,50 from stock.
    Sell(Alfa, T, 2'500, 199'900, 75);
    Press(window, Qt::Key_F5);
    EXPECT_THAT(ListLines(window), ElementsAre("01-02-03-T | Towar T | szt | 15,000 | 277,3600 | 190,9000 | 86,4600"));

    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"Struktura sprzedaży", "Dla faktur: krajowych", "Index / nazwa j.m. Ilość",
                                "01-02-03-T szt 15,000 277,3600 190,9000 86,4600", "Towar T",
                                "Razem: 277,3600 190,9000 86,4600"}));
    printout.Shot("sell_indexes");
}

TEST_F(SellIndexes, TheMaskNarrowsByLevelsAndByTheStartOfTheCode)
{
    const TId other = AddItem({.Kind = TIndexKind::Goods, .Code = "ABCD", .Name = "Inny", .Groups = "01-05-03"});
    Receive(StockOf(TStockType::HAN), T, 1'000, 10'000);
    Receive(StockOf(TStockType::HAN), other, 1'000, 10'000);
    Sell(Alfa, T, 1'000, 20'000, 0);
    Sell(Alfa, other, 1'000, 20'000, 0);

    EXPECT_THAT(CodesFor(""), ElementsAre("01-02-03-T", "01-05-03-ABCD"));
    EXPECT_THAT(CodesFor("01"), ElementsAre("01-02-03-T", "01-05-03-ABCD"));
    EXPECT_THAT(CodesFor("01-05"), ElementsAre("01-05-03-ABCD"));
    EXPECT_THAT(CodesFor("  -  -  -ABC"), ElementsAre("01-05-03-ABCD"));
    EXPECT_THAT(CodesFor("  -  -  -T'\\"), testing::IsEmpty());
}

// A line's net is summed here, and must be the figure that the server gives the other analyses, halves of
// corrections rounded up as it rounds them.
TEST_F(SellIndexes, ALinesNetIsTheServersFigure)
{
    const struct {
        TQuantity Count;
        TMoney Price;
        TPercent Discount;
        TMoney Netto;
    } cases[] = {{12'500, 100'100, 0, 1'251'300},   // 12,5 at 10,01 is 125,125
                 {-12'500, 100'100, 0, -1'251'200}, // its reversal, -125,125, goes up
                 {1'000, 100'100, 125, 87'600},     // 10,01 less 12,5 % is 8,75875
                 {-3'000, 5'050, 100, -13'500}};    // 0,505 less 10 % is 0,4545: three of 0,45 back
    for (const auto& [count, price, discount, netto] : cases) {
        EXPECT_EQ(SoldLineNetto(count, price, discount), netto) << count << ' ' << price << ' ' << discount;
        EXPECT_EQ(SelectValue<TMoney>("select 100*floor(0.001*%d*floor(0.00001*(1000-%d)*%d+0.5)+0.5)", count, discount,
                                      price),
                  netto);
    }
}
