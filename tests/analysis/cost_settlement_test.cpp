#include "analysis/bindings.h"
#include "core/dates.h"
#include "data/admin/state.h"
#include "data/production/production_orders.h"
#include "entries/analyses.h"
#include "entries/menu.h"
#include "support/cost_walk_through.h"
#include "support/master_data.h"
#include "support/ui/dialog_script.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"

using testing::ElementsAre;

namespace {

class CostSettlementWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindAnalysisEntries();
        Walk = MakeCostWalkThrough();
    }

    CostWalkThrough Walk;
};

// Sold: 3 of the 4 received, each carrying a quarter of 41,00 of material and 43,80 of labour.
TEST_F(CostSettlementWindow, SalesCarryTheCostsOfTheirProductionAndFilterWithoutRecounting)
{
    ExpectDialog("TAAnalizeSplitWZ", [&](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Ilość i koszty własne sprzedaży (wg WZ)");
        FlushTimers();
        EXPECT_THAT(ListCells(window, "Ilość"), ElementsAre("3,000"));
        // The code as every other list shows it, with no blanks after it.
        EXPECT_THAT(ListCells(window, "Indeks"), ElementsAre("02-01-01-P"));
        EXPECT_THAT(ListCells(window, "Koszt Materiałów"), ElementsAre("30,7500"));
        EXPECT_THAT(ListCells(window, "Koszt Operacji"), ElementsAre("32,8500"));
        EXPECT_THAT(ListCells(window, "Koszt (suma)"), ElementsAre("63,6000"));
        EXPECT_THAT(ListCells(window, "Wartość dokumentów"), ElementsAre("60,0000"));
        EXPECT_EQ(TextOf(window, "ESumOwn"), "63,6000");
        EXPECT_EQ(TextOf(window, "ESumDoc"), "60,0000");
        Shot(window, "cost_settlement_sales");

        // Without the labour: the column goes, and the cost sums with it.
        Click(window, "BtnFiltrRR");
        FlushTimers();
        EXPECT_THAT(ListTitles(window), testing::Not(testing::Contains("Koszt Operacji")));
        EXPECT_THAT(ListCells(window, "Koszt (suma)"), ElementsAre("30,7500"));
        EXPECT_EQ(TextOf(window, "ESumOwn"), "30,7500");
        Click(window, "BtnFiltrRR");
        FlushTimers();

        // Only what the kind offers, and the mask of another first level shows nothing.
        Choose(window, "EKind", "Wyroby gotowe");
        FlushTimers();
        EXPECT_EQ(ListLines(window).size(), 1);
        Type(window, "EIndex", "01");
        FlushTimers();
        EXPECT_TRUE(ListLines(window).empty());
        EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
        Type(window, "EIndex", "");
        FlushTimers();

        const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
        EXPECT_TRUE(printout.Reads({"Ilość i koszty własne sprzedaży (wg WZ)", "Rodzaj: Wyroby gotowe",
                                    "Netto z faktur", "30,7500", "32,8500", "63,6000", "60,0000",
                                    "Razem: 30,7500 0,0000 0,0000 32,8500 63,6000 60,0000", "Ostatnia"}));
        printout.Shot("cost_settlement_sales");

        // A period changed while the refresh is off shows nothing until it is on again.
        Choose(window, "EKind", "Wszystko");
        Click(window, "BtnStartAuto");
        PickDate(window, "EFrDate", GetSystemDate());
        FlushTimers();
        EXPECT_TRUE(ListLines(window).empty());
        EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
        Click(window, "BtnStartAuto");
        FlushTimers();
        EXPECT_THAT(ListCells(window, "Ilość"), ElementsAre("3,000"));
        // One day is a period; only an end before the start is marked. A change of the period empties the list at
        // once, before its reload.
        PickDate(window, "EToDate", GetSystemDate());
        EXPECT_TRUE(ListLines(window).empty());
        EXPECT_TRUE(IsValid(window, "EToDate"));
        PickDate(window, "EToDate", GetSystemDate() - 1);
        EXPECT_FALSE(IsValid(window, "EToDate"));
    });
    MenuOpeners[TMenuItem::SplitSalesCosts]();
}

// Received: 4 of the order's 10, so four tenths of 102,50 and of 109,50.
TEST_F(CostSettlementWindow, TheOrdersProductionFromItsServiceWindowKeepsTheOrder)
{
    ExpectDialog("TAAnalizeSplitWZ", [&](QWidget& window) {
        EXPECT_EQ(TextOf(window, "EComList"), GetCommisionNumber(Walk.Order));
        FlushTimers();
        EXPECT_THAT(ListCells(window, "Koszt Materiałów"), ElementsAre("41,0000"));
        EXPECT_THAT(ListCells(window, "Koszt Operacji"), ElementsAre("43,8000"));
        EXPECT_THAT(ListCells(window, "Koszt (suma)"), ElementsAre("84,8000"));
        EXPECT_THAT(ListCells(window, "Wartość dokumentów"), ElementsAre("80,0000"));
        EXPECT_THAT(ListTitles(window), testing::Not(testing::Contains("Netto z faktur")));
        Shot(window, "cost_settlement_order");
    });
    ExecuteAnalizeSplitForCommision(3, Walk.Order);
}

// What is left in the products' warehouse: 1 of the 4, with a quarter of what they cost.
TEST_F(CostSettlementWindow, TheStockOfChosenWarehouses)
{
    ExpectDialog("TAAnalizeSplitWZ", [&](QWidget& window) {
        FlushTimers();
        EXPECT_TRUE(ListLines(window).empty());
        ExpectDialog("TAStockChoice", [](QWidget& dialog) {
            EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
            TickRow(dialog, "WYG", "EStock");
            Shot(dialog, "cost_settlement_stocks");
            Click(dialog, "BtnOk");
        });
        Click(window, "EStcListBtn");
        FlushTimers();
        EXPECT_EQ(TextOf(window, "EStcList"), "WYG");
        EXPECT_THAT(ListCells(window, "Ilość"), ElementsAre("1,000"));
        EXPECT_THAT(ListCells(window, "Koszt (suma)"), ElementsAre("21,2000"));
        Shot(window, "cost_settlement_stock");
    });
    MenuOpeners[TMenuItem::SplitStockCosts]();
}

} // namespace
