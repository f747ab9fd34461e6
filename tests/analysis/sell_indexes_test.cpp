#include "analysis/sales/sell_index_queries.h"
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
