// The material content of received products and of a warehouse's stock, through the windows, with figures worked out
// from the cards.
#include "stock_analysis_test.h"
#include "support/production.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"

#include <QComboBox>

using testing::ElementsAre;

namespace {

// The table TAB is made by twos: 3 kg of steel of which 1 kg waste, two tops, a drill (a tool) and, whatever the
// quantity, 5 screws. A top takes two screws. Steel came at 5,0000 and 6,0000 (record price 5,0000, average 5,5000),
// a screw has only its record price 0,5000. Four tables and then two were received on PWs, and three were sold.
class MaterialContent : public StockAnalysisTest {
protected:
    void SetUp() override
    {
        StockAnalysisTest::SetUp();
        Wyg = StockOf(TStockType::WYG);
        const TId sur = StockOf(TStockType::SUR);
        Steel = AddItem({.Code = "STAL", .Name = "Stal", .Unit = "kg", .Groups = "10-10-10"});
        Screw = AddItem({.Code = "SRUBA", .Name = "Śruba", .Price = 5'000, .Groups = "10-10-10"});
        Top = AddItem({.Kind = TIndexKind::SemiProduct, .Code = "BLAT", .Name = "Blat", .Groups = "11-11-11"});
        Table = AddItem({.Kind = TIndexKind::Product, .Code = "TAB", .Name = "Stół", .Groups = "12-12-12"});
        const TId drill = AddItem({.Kind = TIndexKind::Tool, .Code = "WIERTLO", .Price = 90'000, .Groups = "14-14-14"});
        Receive(sur, Steel, 10'000, 50'000);
        Receive(sur, Steel, 10'000, 60'000);
        AddCard(Top, {{.ItemId = Screw, .Count = 2'000}});
        AddCard(Table,
                {{.ItemId = Steel, .Count = 3'000, .Waste = 1'000},
                 {.ItemId = Top, .Count = 2'000},
                 {.ItemId = drill, .Count = 1'000},
                 {.ItemId = Screw, .Count = 5'000, .NoMul = true}},
                2);
        const TId buyer = AddAgent("K", "Klient K");
        const TId first = AddCommision({.ProductId = Table, .Count = 4'000});
        Post({.DocType = TDocType::PW, .StockId = Wyg, .CommisionId = first, .Lines = {LineOf(Table, 4'000, 500'000)}});
        const TId second = AddCommision({.ProductId = Table, .Count = 3'000});
        Post(
            {.DocType = TDocType::PW, .StockId = Wyg, .CommisionId = second, .Lines = {LineOf(Table, 2'000, 510'000)}});
        Post({.DocType = TDocType::WZ, .StockId = Wyg, .AgentId = buyer, .Lines = {LineOf(Table, 3'000)}});
    }

    TId Wyg = 0;
    TId Steel = 0;
    TId Screw = 0;
    TId Top = 0;
    TId Table = 0;
};

} // namespace

// Three tables are left: 3 kg of steel at 5,5000 and, through six tops, 6 screws at 0,5000.
TEST_F(MaterialContent, ValuesTheReceivedProductsStillInStockByTheirMaterials)
{
    QWidget& window = Open(TMenuItem::AnalizeIndexIncome, "TAAnalizeIndexIncome");
    // The first warehouse of semi-products or products is offered until one is chosen.
    EXPECT_EQ(TextOf(window, "EStock"), "PWY");
    ChooseEntry(window, "EStock", "WYG");
    FlushTimers();
    EXPECT_THAT(ListLines(window), ElementsAre("12-12-12-TAB | Stół | szt | 3,000 | 19,5000"));
    EXPECT_EQ(TextOf(window, "ESum"), "19,5000");
    Shot(window, "received_product_costs");
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"Koszty materiałowe wyrobów przyjętych na PW", "Filtr na indeksy: - - - \u2022",
                                "Dla magazynu: WYG", "Indeks Nazwa Jm Ilość Wartość",
                                "12-12-12-TAB Stół szt 3,000 19,5000", "Razem: 19,5000"}));
    printout.Shot("received_product_costs");

    // A correction that adds a table to the second PW counts it once, under the PW it corrects.
    Correct(SelectValue("select max(Id) from document where DocType=%d", TDocType::PW),
            {LineOf(Table, 1'000, 510'000)});
    Press(window, Qt::Key_F5);
    EXPECT_THAT(ListLines(window), ElementsAre("12-12-12-TAB | Stół | szt | 4,000 | 26,0000"));

    // A mask that fits no product leaves nothing; until it is read the sum stands empty.
    Type(window, "EIndex", "03");
    EXPECT_EQ(TextOf(window, "ESum"), "");
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_EQ(TextOf(window, "ESum"), "0,0000");
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
}

TEST_F(MaterialContent, PrintsTheMaterialsBoundInAWarehousesStockOnce)
{
    // Steel lying in the finished goods warehouse merges with the steel in the tables.
    Receive(Wyg, Steel, 2'000, 50'000);
    ExpectDialog("TAAnalizeProductBase", [&](QWidget& dialog) {
        EXPECT_FALSE(IsEnabled(dialog, "BtnPrint"));
        ChooseEntry(dialog, "EStock", "WYG");
        EXPECT_EQ(Find<QComboBox>(dialog, "EPrice").currentText(), "Ostatniej");
        Shot(dialog, "materials_in_products");
        // The record prices: 5 kg of steel at 5,0000, 6 screws at 0,5000.
        const Printout last = CatchPrintout([&] { Press(dialog, Qt::Key_F9); });
        EXPECT_TRUE(last.Reads({"Materiały w wyrobach i półwyrobach (" + FormatDate(GetSystemDate()) + ")",
                                "Magazyn: WYG", "Ceny ostatnio użyte", "10-10-10-STAL Stal kg 5,000 25,0000",
                                "10-10-10-SRUBA Śruba szt 6,000 3,0000", "Razem: 28,0000"}));
        EXPECT_FALSE(last.Text().contains("Stół"));
        EXPECT_FALSE(last.Text().contains("WIERTLO"));
        last.Shot("materials_in_products");
        // The averages: the steel's over 22 kg in both warehouses is 5,4545.
        Choose(dialog, "EPrice", "Średniej");
        EXPECT_TRUE(CatchPrintout([&] {
                        Press(dialog, Qt::Key_F9);
                    }).Reads({"Ceny średnie", "10-10-10-STAL Stal kg 5,000 27,2725", "Razem: 30,2725"}));
        Press(dialog, Qt::Key_Escape);
    });
    MenuOpeners[TMenuItem::AnalizeProductBase]();
}
