#include "analysis/bindings.h"
#include "analysis/production/incomplete_issues_queries.h"
#include "analysis/production/need_watch.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "entries/analyses.h"
#include "entries/menu.h"
#include "entries/messages.h"
#include "masterdata/stock/item_selector.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/production.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"
#include "ui/window.h"

#include <QApplication>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(NeedWatchCheck, FindsAnOpenRequirementOfAnItemThatAWarehouseRecords)
{
    using enum TStockType;
    struct Case {
        const char* Story;
        WatchedRequirement Requirement;
        TStockType Kind;
        bool Issuable;
    };
    const TId item = 7;
    for (const Case& c : std::vector<Case>{
             {"waiting, in raw materials", {item, 5'000, 0, true}, SUR, true},
             {"partly issued, in deposit", {item, 5'000, 2'000, true}, DEP, true},
             {"in tools", {item, 5'000, 0, true}, NAR, true},
             {"fully issued", {item, 5'000, 5'000, true}, SUR, false},
             {"over-issued", {item, 5'000, 6'000, true}, SUR, false},
             {"the order is closed", {item, 5'000, 0, false}, SUR, false},
             {"only in finished products", {item, 5'000, 0, true}, WYG, false},
             {"only among rejects", {item, 5'000, 0, true}, BRA, false},
         }) {
        const NeedWatchFacts facts{.Requirements = {c.Requirement}, .StockRecords = {{item, c.Kind}}};
        EXPECT_EQ(IsIssuable(facts), c.Issuable) << c.Story;
    }
    // The stock record must be of the item that is waited for.
    EXPECT_FALSE(IsIssuable({.Requirements = {{item, 5'000, 0, true}}, .StockRecords = {{item + 1, SUR}}}));
    EXPECT_FALSE(IsIssuable({}));
}

TEST(NeedWatchMessages, CarryTheFiltersAndRefuseBrokenText)
{
    const IncompleteIssuesFilter sent{.From = 46'000, .To = 0, .Active = true, .Closed = false, .ItemIds = {4, 9}};
    EXPECT_EQ(IncompleteIssuesMessage(sent), "46000|0|1|0|4,9");
    EXPECT_EQ(ParseIncompleteIssuesMessage(IncompleteIssuesMessage(sent)), sent);
    // No ids: an empty list, which prints nothing.
    const auto empty = ParseIncompleteIssuesMessage("0|0|0|1|");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->ItemIds.empty());
    EXPECT_FALSE(ParseIncompleteIssuesMessage("0|x|1|0|4"));
    EXPECT_FALSE(ParseIncompleteIssuesMessage("0|0|1"));
}

// A frame for 1 takes 2 + 1 kg of steel on two lines of its card and 4 screws.
class IncompleteIssues : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindAnalysisEntries();
        Frame = AddItem({.Kind = TIndexKind::Product, .Code = "RAMA", .Name = "Rama"});
        Steel = AddItem({.Code = "STAL", .Name = "Stal", .Unit = "kg"});
        Screw = AddItem({.Code = "SRUBA", .Name = "Śruba"});
        AddCard(
            Frame,
            {{.ItemId = Steel, .Count = 2'000}, {.ItemId = Steel, .Count = 1'000}, {.ItemId = Screw, .Count = 4'000}});
        // Nothing issued to A (5) and C (1); 2 kg of B's (2) first steel line.
        First = AddCommision({.ProductId = Frame, .Count = 5'000, .Code = "A"});
        Started = AddCommision({.ProductId = Frame, .Count = 2'000, .Code = "B"});
        AddCommision({.ProductId = Frame, .Count = 1'000, .Code = "C"});
        Execute("update commisionrequest set Done=2000 where Id=%d", RequestOf(Started, Steel));
        Receive(StockOf(TStockType::SUR), Steel, 7'000, 40'000);
    }

    static QWidget* Watch()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "TAAnalizeNeed")
                return window;
        }
        return nullptr;
    }

    TId Frame = 0, Steel = 0, Screw = 0, First = 0, Started = 0;
};

TEST_F(IncompleteIssues, ReceiptsFillTheWatchWhichShowsItselfWhenAnItemCanBeIssued)
{
    // Screws are waited for, but no warehouse has any.
    WatchNeedItem(Screw);
    ASSERT_NE(Watch(), nullptr);
    CheckNeedWatch();
    EXPECT_FALSE(Watch()->isVisible());

    WatchNeedItem(Steel);
    WatchNeedItem(Steel);
    CheckNeedWatch();
    QWidget& window = ShownWindow("TAAnalizeNeed");
    EXPECT_TRUE(IsChecked(window, "BtnFilterA"));
    EXPECT_THAT(ListLines(window, "EList"), ElementsAre("00-01-01-SRUBA | Śruba | szt", "00-01-01-STAL | Stal | kg"));
    EXPECT_EQ(Find<QTreeView>(window, "EList").columnWidth(0), 166) << "the code's fixed width";
    Shot(window, "incomplete_issues");

    // Closed when it was shown, the watch starts again with the next receipt.
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Watch(), nullptr);
    WatchNeedItem(Screw);
    ASSERT_NE(Watch(), nullptr);
    Execute("update commision set CloseDate=%d", GetSystemDate());
    WatchNeedItem(Steel);
    // Only closed orders wait for the steel now.
    CheckNeedWatch();
    EXPECT_FALSE(Watch()->isVisible());
    CloseSingleWindows();
}

TEST_F(IncompleteIssues, PrintsWhatOpenRequirementsStillWaitForAndSendsIt)
{
    AddRecipient("PIOTR", {TMessageKind::ProductionOrdersWaiting});
    MenuOpeners[TMenuItem::AnalizeNeed]();
    QWidget& window = ShownWindow("TAAnalizeNeed");
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    EXPECT_FALSE(IsValid(window, "EList"));

    // "Dodaj" asks again until the user gives up; an item watched already is only focused.
    for (const TId item : {Steel, Screw, Steel})
        ExpectDialog("TAIndexChoiceEdit", [item](QWidget& dialog) {
            EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
            Find<ItemEdit>(dialog, "EItem").SetValue(item);
            Click(dialog, "BtnOk");
        });
    ExpectDialog("TAIndexChoiceEdit", [](QWidget& dialog) { Press(dialog, Qt::Key_Escape); });
    Press(window, Qt::Key_Insert);
    EXPECT_THAT(ListLines(window, "EList"), ElementsAre("00-01-01-SRUBA | Śruba | szt", "00-01-01-STAL | Stal | kg"));
    EXPECT_EQ(FocusedLine(window, "EList"), "00-01-01-STAL | Stal | kg");

    // Both states. A waits for 10 + 5 kg and C for 2 + 1, both untouched; B for 2 + 2 of 4 + 2. The stock of 7 kg is
    // counted once for each item, and the screws, of which there is no stock, are left out.
    Click(window, "BtnFilterA");
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"Wskazane indeksy nie wydane na zlecenia", "( Wydania nierozpoczęte )",
                                "Indeks Zlecenie Na wyrób Nazwa indeksu J.m. Zapotrz. Stan", "Stal kg",
                                "00-01-01-STAL ZP-2600001-A 02-01-01-RAMA 15,000", "ZP-2600003-C 02-01-01-RAMA 3,000",
                                "Razem: 18,000 7,000", "( Wydania niezakończone )", "Stal kg",
                                "00-01-01-STAL ZP-2600002-B 02-01-01-RAMA 4,000", "Razem: 4,000 7,000", "Ostatnia"}));
    EXPECT_FALSE(printout.Reads({"SRUBA"}));
    printout.Shot("incomplete_issues");

    // The message reprints it elsewhere.
    const QString data = SelectValue<QString>("select Data from message where Kind=%d order by Id desc limit 1",
                                              int(TMessageKind::ProductionOrdersWaiting));
    EXPECT_EQ(data, QString("0|0|1|1|%1,%2").arg(Screw).arg(Steel));
    EXPECT_TRUE(CatchPrintout([&] {
                    MessageOpeners.at(TMessageKind::ProductionOrdersWaiting)(data);
                }).Reads({"00-01-01-STAL ZP-2600002-B 02-01-01-RAMA 4,000"}));
    ExpectMessage("Wiadomość o niekompletnych wydaniach jest niepełna.");
    MessageOpeners.at(TMessageKind::ProductionOrdersWaiting)("0|x|1|1|4");

    // Only the closed ones: none, so nothing is printed and nothing is sent.
    Click(window, "BtnFilterA");
    const qint64 sent = SelectValue("select count(*) from message");
    ExpectMessage("Wydruk pusty");
    Press(window, Qt::Key_F9);
    EXPECT_EQ(SelectValue("select count(*) from message"), sent);
}

// Another workstation issues 5 kg of steel to A after the printout has read what the orders still wait for and before
// the stock: A waits for 15 kg beside the 7 in stock, or for 10 beside the 2 left, never for 15 beside the 2.
TEST_F(IncompleteIssues, TheOutstandingAndTheStockAreOfOneMoment)
{
    WriteBefore("sum(T.Count) from content T", [&] {
        const TFlowItem line = CardIssueLine(First, Steel, 5'000);
        Post({.DocType = TDocType::RW, .StockId = StockOf(TStockType::SUR), .CommisionId = First, .Lines = {line}});
    });
    const std::vector<IncompleteIssue> issues =
        LoadIncompleteIssues({.Active = true, .Closed = true, .ItemIds = {Steel}});
    EndWrites();
    const auto first = std::ranges::find(issues, "ZP-2600001-A", &IncompleteIssue::Order);
    ASSERT_NE(first, issues.end());
    const bool after = first->Started;
    EXPECT_EQ(first->Outstanding, after ? 10'000 : 15'000);
    EXPECT_EQ(first->Stock, after ? 2'000 : 7'000);
    EXPECT_EQ(StockCountOf(StockOf(TStockType::SUR), Steel), 2'000);
}

} // namespace
