#include "analysis/prices/trade_price_queries.h"
#include "sales_analysis_test.h"
#include "support/master_data.h"
#include "support/ui/edits.h"
#include "support/ui/printout.h"

using testing::ElementsAre;

namespace {

class TradePriceList : public SalesAnalysisTest {
protected:
    void SetUp() override
    {
        SalesAnalysisTest::SetUp();
        const TId han = StockOf(TStockType::HAN);
        const auto priced = [&](const QString& code, TMoney retail, TMoney wholesale) {
            const TId item = AddItem({.Kind = TIndexKind::Goods,
                                      .Code = code,
                                      .Name = "Towar " + code,
                                      .Price = 101'234,
                                      .Groups = "01-02-03",
                                      .RetailPrice = retail,
                                      .WholesalePrice = wholesale,
                                      .MinimumPrice = 150'000});
            Receive(han, item, 1'000, 101'234);
            return item;
        };
        Abc = priced("ABC", 250'000, 200'000);
        priced("ABX", 300'000, 240'000);
        priced("XY", 99'900, 80'000);
        const TId euro = AddValut("EUR");
        Execute("insert into pricelist set Id=2, Name='Eksport', ValutId=%d", euro);
        Execute("update catalogue set Price01=55000 where VocabularyId=%d", Abc);
    }

    static QWidget& OpenList()
    {
        QWidget& window = SalesAnalysisTest::Open(TMenuItem::AnalizeIndexPrice, "TAAnalizeIndexPrice");
        ChooseEntry(window, "EStock", "HAN");
        FlushTimers();
        return window;
    }

    TId Abc = 0;
};

} // namespace

TEST_F(TradePriceList, ListsTheItemsOfTheWarehouseWithTheirPrices)
{
    QWidget& window = OpenList();
    EXPECT_THAT(ListTitles(window), ElementsAre("Indeks", "Nazwa", "J.m.", "Cena Mag.", "Cena minimalna",
                                                "Cena detaliczna", "Cena hurtowa"));
    EXPECT_THAT(ListLines(window), ElementsAre("01-02-03-ABC | Towar ABC | szt | 10,1234 | 15,00 | 25,00 | 20,00",
                                               "01-02-03-ABX | Towar ABX | szt | 10,1234 | 15,00 | 30,00 | 24,00",
                                               "01-02-03-XY | Towar XY | szt | 10,1234 | 15,00 | 9,99 | 8,00"));

    // Level 4 "AB" and blanks: every code that begins so.
    Type(window, "EIndex", "  -  -  -AB");
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Indeks"), ElementsAre("01-02-03-ABC", "01-02-03-ABX"));

    // A customers' price list shows its column, by its name and currency.
    ChooseEntry(window, "EKind", "Eksport");
    EXPECT_THAT(ListTitles(window), testing::Contains("Eksport (EUR)"));
    EXPECT_THAT(ListCells(window, "Eksport (EUR)"), ElementsAre("5,50", "0,00"));
    Shot(window, "trade_price_list");

    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    printout.Shot("trade_price_list");
    EXPECT_TRUE(printout.Reads({"Cennik handlowy", "Filtr na indeksy: - - -AB", "Dla magazynu: HAN (Handlowy)", "Cena",
                                "Indeks Nazwa J.m.", "Detaliczna Hurtowa", "01-02-03-ABC Towar ABC szt 25,00 20,00",
                                "01-02-03-ABX Towar ABX szt 30,00 24,00", "Ostatnia"}));

    // "Edytuj" opens the item's card; whatever it does, the prices are read again.
    FocusRow(window, "01-02-03-ABC");
    ExpectDialog("TAIndexEdit",
                 [&](QWidget&) { Execute("update catalogue set HPrice=260000 where VocabularyId=%d", Abc); });
    Press(window, Qt::Key_Space);
    EXPECT_EQ(ListCells(window, "Cena detaliczna").front(), "26,00");

    // Enter exports, from the list as from a filter: it opens no card.
    for (const char* focused : {"VList", "EIndex"}) {
        Focus(window, focused);
        ExpectMessage("Dane zostały wyeksportowane do schowka");
        Press(window, Qt::Key_Return);
    }

    // Another warehouse starts with the whole assortment: here none.
    ChooseEntry(window, "EStock", "WYG");
    FlushTimers();
    EXPECT_EQ(TextOf(window, "EIndex"), "  -  -  -          •  ");
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    EXPECT_FALSE(IsEnabled(window, "BtnExport"));
}

// Only the customers' own lists have a column: a contractor on the wholesale list leaves none.
TEST_F(TradePriceList, AContractorOnTheWholesaleListShowsNoFurtherColumn)
{
    QWidget& window = OpenList();
    ChooseEntry(window, "EKind", "Eksport");
    EXPECT_THAT(ListTitles(window), testing::Contains("Eksport (EUR)"));
    Execute("update agent set Status=1 where Id=%d", Alfa);
    ExpectDialog("TAAgents", [](QWidget& picker) {
        FocusRow(picker, "ALFA");
        Press(picker, Qt::Key_Return);
    });
    ChooseMode(window, "EKind", "Kontrahent");
    EXPECT_EQ(TextOf(window, "EKind"), "");
    EXPECT_EQ(ListTitles(window).size(), 7u);

    // The contractor was a choice once: the button and F2 pick a price list again.
    for (const auto press : {+[](QWidget& w) { Click(w, "EKindBtn"); }, +[](QWidget& w) { Press(w, Qt::Key_F2); }}) {
        ExpectDialog("TAPriceLists", [](QWidget& picker) { Press(picker, Qt::Key_Escape); });
        Focus(window, "EKind");
        press(window);
    }
}

// Without a warehouse every stock card gives a row: an item kept in two warehouses is listed twice.
TEST_F(TradePriceList, WithoutAWarehouseAnItemIsListedOncePerWarehouse)
{
    Execute("insert into edge (StockId,VocabularyId) values (%d,%d)", StockOf(TStockType::SUR), Abc);
    EXPECT_EQ(std::ranges::count_if(LoadTradePrices({}), [&](const auto& row) { return row.Item.Id == Abc; }), 2);
    EXPECT_EQ(LoadTradePrices({.StockId = StockOf(TStockType::HAN)}).size(), 3u);
}
