#include "analysis/bindings.h"
#include "analysis/production/work_state_queries.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "entries/menu.h"
#include "entries/messages.h"
#include "support/items.h"
#include "support/labour.h"
#include "support/master_data.h"
#include "support/production.h"
#include "support/ui/dialog_script.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"

#include <gmock/gmock.h>

namespace {

// Stages sort with their whole parts right-aligned.
TEST(WorkStateStages, CompareByTheirWholePartsFirst)
{
    struct Case {
        QString Left, Right;
        int Sign;
    };
    for (const Case& c : std::vector<Case>{{"9.a", "10.a", -1},
                                           {"10", "10.b", -1},
                                           {"10.b", "10.aa", 1},
                                           {"100", "20.c", 1},
                                           {"", "5", -1},
                                           {"7.a", "7.a", 0}}) {
        const int result = CompareStageText(c.Left, c.Right);
        EXPECT_EQ((result > 0) - (result < 0), c.Sign) << c.Left.toStdString() << " : " << c.Right.toStdString();
    }
}

TEST(WorkStateMessages, CarryTheFiltersAndRefuseOtherText)
{
    const WorkStateFilter sent{.Mask = "06-__-  -          •  ", .CommisionId = 42, .Open = false, .Closed = true};
    const auto read = ParseWorkStateMessage(WorkStateMessageText(sent));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Mask, sent.Mask);
    EXPECT_EQ(read->CommisionId, 42);
    EXPECT_FALSE(read->Open);
    EXPECT_TRUE(read->Closed);
    EXPECT_FALSE(ParseWorkStateMessage("06|x|1|0"));
    EXPECT_FALSE(ParseWorkStateMessage("06|1|1"));
}

class WorkState : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindAnalysisEntries();
        Card = AddFrameCard();
        // For 25 frames the card asks 2,500 h × 2,5 of cutting at stage 10 and the set-up of 0,500 h once.
        Order = AddCommision({.ProductId = Card.Frame, .Count = 25'000});
    }

    TId Request(TId order, int weight) const
    {
        return SelectValue("select Id from commisionrequest where CommisionId=%d and Weight=%d", order, weight);
    }

    FrameCard Card;
    TId Order = 0;
};

// Lines of orders written in turn are each summed to their own order, however far apart they lie, and a line whose
// document is gone counts nowhere.
TEST_F(WorkState, SumsEachOrdersLinesWhereverTheyLie)
{
    const TId other = AddCommision({.ProductId = Card.Frame, .Count = 25'000});
    const auto add = [&](TId order, TQuantity count) {
        return AddPlannedLine(
            {.CommisionId = order, .RequestId = Request(order, 10), .ItemId = Card.Cutting, .Count = count});
    };
    add(Order, 1'000);
    add(other, 2'000);
    add(Order, 500);
    const TId lost = add(other, 300);
    Execute("delete from document where Id=(select DocumentId from flow where Id=%d)", lost);

    // The card line's norm of 6,250 h stands once beside the sum of its lines.
    const auto planned = [](const TWorkFlowList& rows) {
        std::vector<std::tuple<TId, TQuantity, TQuantity>> sums;
        for (const TWorkFlowRecord& row : rows)
            sums.emplace_back(row.CommisionId, row.Planned, row.NormCount);
        return sums;
    };
    using Sums = std::vector<std::tuple<TId, TQuantity, TQuantity>>;
    EXPECT_EQ(planned(LoadWorkState({.CommisionId = Order})), (Sums{{Order, 1'500, 6'250}}));
    EXPECT_EQ(planned(LoadWorkState({.CommisionId = other})), (Sums{{other, 2'000, 6'250}}));
    EXPECT_EQ(planned(LoadWorkState({})), (Sums{{Order, 1'500, 6'250}, {other, 2'000, 6'250}}));
}

TEST_F(WorkState, ShowsTheNormThePlannedAndWhatIsInProgress)
{
    // 7,000 h planned against a norm of 6,250, of which 2,000 are done; work has started on it.
    const TId cutting = AddPlannedLine({.CommisionId = Order,
                                        .RequestId = Request(Order, 10),
                                        .ItemId = Card.Cutting,
                                        .Count = 7'000,
                                        .Executed = 2'000});
    Execute("update operationflow set DefaultTime=120 where FlowId=%d", cutting);
    AddPlannedLine(
        {.CommisionId = Order, .RequestId = Request(Order, 5), .ItemId = Card.Cutting, .Count = 500, .NoMul = true});
    // A closed order, and a planned line whose card line is gone.
    const TId closed = AddCommision({.ProductId = Card.Frame, .Count = 10'000, .CloseDate = GetSystemDate()});
    AddPlannedLine({.CommisionId = closed, .RequestId = Request(closed, 10), .ItemId = Card.Cutting, .Count = 1'000});
    const TId gone = Request(closed, 5);
    AddPlannedLine({.CommisionId = closed, .RequestId = gone, .ItemId = Card.Cutting, .Count = 250});
    Execute("delete from commisionrequest where Id=%d", gone);

    MenuOpeners[TMenuItem::AnalizeWorkFlow]();
    QWidget& window = ShownWindow("TAAnalizeWorkFlow");
    FlushTimers();
    // Stage 5 before stage 10 within the order.
    EXPECT_EQ(ListLines(window),
              Lines({"ZP-2600001-A | 5 | TPZ | 06-01-01-CIECIE | Cięcie | h | 0,500 | 0,500 | 0,500 | ",
                     "ZP-2600001-A | 10 |  | 06-01-01-CIECIE | Cięcie | h | 6,250 | 7,000 | 5,000 | *"}));
    EXPECT_TRUE(RowStyle(window, "| 10 |", 7).Bold);
    EXPECT_FALSE(RowStyle(window, "| 5 |", 7).Bold);
    Shot(window, "work_state");

    Click(window, "BtnFilterC");
    Click(window, "BtnFilterA"); // only the closed ones
    FlushTimers();
    EXPECT_EQ(ListLines(window),
              Lines({"ZP-2600002-A |  |  | 06-01-01-CIECIE | Cięcie | h | 0,000 | 0,250 | 0,250 | ",
                     "ZP-2600002-A | 10 |  | 06-01-01-CIECIE | Cięcie | h | 2,500 | 1,000 | 1,000 | "}));
    EXPECT_TRUE(RowStyle(window, "0,250", 7).Bold);
    Click(window, "BtnFilterC"); // one of the two stays ticked
    EXPECT_TRUE(IsChecked(window, "BtnFilterA"));

    // One order: the boxes do not count.
    ChooseEntry(window, "ECommision", "ZP-2600001-A");
    EXPECT_FALSE(IsEnabled(window, "BtnFilterA"));
    FlushTimers();
    EXPECT_EQ(ListLines(window).size(), 2U);

    // The printout follows the query, whatever the list is sorted by.
    ClickTitle(window, "Zaplanowano");
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"Analiza stanu prac", "Zlecenie: ZP-2600001-A",
                                "Filtr na indeksy:", "ZP-2600001-A 06-01-01-CIECIE h 0,500 0,500 0,500", "Cięcie",
                                "ZP-2600001-A 06-01-01-CIECIE h 6,250 7,000 5,000", "Cięcie"}));
    printout.Shot("work_state");

    // A mask of another group finds nothing, and nothing can be printed.
    Type(window, "EIndex", "07");
    EXPECT_EQ(CaptionColorOf(window, "VList"), QColor(0xFF, 0x00, 0x00)) << "while the reload waits";
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));

    // "Wyślij" sends the filters, and the message opens the window with them.
    AddRecipient("PIOTR", {TMessageKind::WorkProgress});
    Type(window, "EIndex", "");
    FlushTimers();
    Press(window, Qt::Key_F11);
    const QString data = SelectValue<QString>("select Data from message where Kind=%d order by Id desc limit 1",
                                              int(TMessageKind::WorkProgress));
    window.close();
    ExpectDialog("TAAnalizeWorkFlow", [](QWidget& opened) {
        FlushTimers();
        EXPECT_EQ(TextOf(opened, "ECommision"), "ZP-2600001-A");
        EXPECT_EQ(ListLines(opened).size(), 2U);
        Press(opened, Qt::Key_Escape);
    });
    MessageOpeners.at(TMessageKind::WorkProgress)(data);
}

// The list is kept by the place of its rows: a reload keeps the focus on the same place while it is still there and
// leaves no row focused once the list has become shorter.
TEST_F(WorkState, AReloadShorterThanTheFocusedPlaceFocusesNoRow)
{
    const TId closed = AddCommision({.ProductId = Card.Frame, .Count = 10'000, .CloseDate = GetSystemDate()});
    AddPlannedLine({.CommisionId = Order, .RequestId = Request(Order, 10), .ItemId = Card.Cutting, .Count = 1'000});
    AddPlannedLine({.CommisionId = closed, .RequestId = Request(closed, 10), .ItemId = Card.Cutting, .Count = 2'000});

    MenuOpeners[TMenuItem::AnalizeWorkFlow]();
    QWidget& window = ShownWindow("TAAnalizeWorkFlow");
    Click(window, "BtnFilterC");
    FlushTimers();
    ASSERT_EQ(ListLines(window).size(), 2U);
    FocusRow(window, "ZP-2600002-A");
    Press(window, Qt::Key_F5);
    EXPECT_THAT(FocusedLine(window), testing::StartsWith("ZP-2600002-A"));

    Click(window, "BtnFilterC");
    FlushTimers();
    EXPECT_EQ(ListLines(window),
              Lines({"ZP-2600001-A | 10 |  | 06-01-01-CIECIE | Cięcie | h | 6,250 | 1,000 | 1,000 | "}));
    EXPECT_EQ(FocusedLine(window), "");
}

// Three operations whose codes, names and units each sort them another way; the Polish letter "Ł" stands between "C"
// and "M". A quote in the template is taken as itself, and a failed read leaves the list empty and red.
TEST_F(WorkState, SortsItsTextsAndTakesAQuoteInTheTemplateAsItself)
{
    const TId joining = AddItem({.Kind = TIndexKind::Operation, .Code = "AA", .Name = "Łączenie", .Unit = "szt"});
    const TId painting = AddItem({.Kind = TIndexKind::Operation, .Code = "O'K", .Name = "Malowanie", .Unit = "kg"});
    for (const TId item : {Card.Cutting, joining, painting})
        AddPlannedLine({.CommisionId = Order, .RequestId = Request(Order, 10), .ItemId = item, .Count = 1'000});

    MenuOpeners[TMenuItem::AnalizeWorkFlow]();
    QWidget& window = ShownWindow("TAAnalizeWorkFlow");
    FlushTimers();
    const struct {
        const char* Title;
        Lines Names;
    } sorts[] = {
        {"Indeks", {"Łączenie", "Cięcie", "Malowanie"}},
        {"Nazwa", {"Cięcie", "Łączenie", "Malowanie"}},
        {"J.m.", {"Cięcie", "Malowanie", "Łączenie"}},
    };
    for (const auto& sort : sorts) {
        ClickTitle(window, sort.Title);
        EXPECT_EQ(ListCells(window, "Nazwa"), sort.Names) << sort.Title;
        ClickTitle(window, sort.Title);
        EXPECT_EQ(ListCells(window, "Nazwa"), Lines(sort.Names.rbegin(), sort.Names.rend())) << sort.Title;
    }

    Type(window, "EIndex", "06-01-01-O'K");
    FlushTimers();
    EXPECT_EQ(ListCells(window, "Nazwa"), Lines{"Malowanie"});
    EXPECT_NE(CaptionColorOf(window, "VList"), QColor(0xFF, 0x00, 0x00));

    Execute("rename table operationflow to operationflow_gone");
    ExpectMessage("operationflow");
    Press(window, Qt::Key_F5);
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_EQ(CaptionColorOf(window, "VList"), QColor(0xFF, 0x00, 0x00));
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    Execute("rename table operationflow_gone to operationflow");
}

} // namespace
