#include "analysis/bindings.h"
#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "entries/menu.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"

#include <gmock/gmock.h>

namespace {

class EmployerTools : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindAnalysisEntries();
        Drill = AddItem({.Kind = TIndexKind::Tool, .Code = "WIERTLO", .Name = "Wiertło 8 mm"});
        Worker = AddEmployee("KOWAL");
    }

    TId Issued(TId itemId, TQuantity count)
    {
        return Post({.DocType = TDocType::RWN,
                     .StockId = StockOf(TStockType::NAR),
                     .EmployerId = Worker,
                     .Lines = {LineOf(itemId, count)}});
    }

    TId Returned(TId issue, TQuantity count)
    {
        return Post({.DocType = TDocType::ZWN,
                     .StockId = StockOf(TStockType::NAR),
                     .EmployerId = Worker,
                     .Lines = {Against(issue, 0, count)}});
    }

    TId Drill = 0;
    TId Worker = 0;
};

// 5 drills issued at 12,3456 and 2 returned: 3 held, worth 61,7280 − 24,6912. A tool returned in full is not listed,
// and nothing was held before the day.
TEST_F(EmployerTools, AnEmployeeHoldsWhatWasIssuedLessWhatHeReturned)
{
    const TDay day = GetSystemDate();
    Receive(StockOf(TStockType::NAR), Drill, 10'000, 123'456);
    Returned(Issued(Drill, 5'000), 2'000);
    const TId hammer = AddItem({.Kind = TIndexKind::Tool, .Code = "MLOTEK"});
    Receive(StockOf(TStockType::NAR), hammer, 1'000, 50'000);
    Returned(Issued(hammer, 1'000), 1'000);

    MenuOpeners[TMenuItem::EmployerTool]();
    QWidget& window = ShownWindow("TAEmployerTool");
    FlushTimers();
    EXPECT_EQ(ListLines(window), Lines({"KOWAL Jan | 04-01-01-WIERTLO | Wiertło 8 mm | szt | 3,000 | 37,0368"}));
    EXPECT_EQ(TextOf(window, "ESum"), "37,0368");
    Shot(window, "employer_tools");

    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"Narzędzia wg pracowników na dzień " + FormatDate(day), "KOWAL Jan",
                                "04-01-01-WIERTLO Wiertło 8 mm szt 3,000 37,0368", "Razem: 37,0368"}));
    EXPECT_FALSE(printout.Text().contains("Wartość ogółem"));

    // The history of that employee and tool from the first of January: the issue, the return, and nothing after.
    ExpectDialog("TAEmployerToolHistory", [&](QWidget& history) {
        FlushTimers();
        EXPECT_EQ(TextOf(history, "EFrDate"), FormatDate(FirstDayOfYear(YearOf(day))));
        EXPECT_EQ(ListLines(history), Lines({"KOWAL Jan | RWN/00001/NAR | " + FormatDate(day).toStdString() +
                                                 " | 04-01-01-WIERTLO | szt | 5,000 |  | 61,7280",
                                             "KOWAL Jan | ZWN/00001/NAR | " + FormatDate(day).toStdString() +
                                                 " | 04-01-01-WIERTLO | szt |  | 2,000 | 24,6912"}));
        Shot(history, "employer_tool_history");
        // Without an employee and a tool nothing is listed.
        Type(history, "EEmployer", "");
        Type(history, "EItem", "");
        FlushTimers();
        EXPECT_TRUE(ListLines(history).empty());
        EXPECT_FALSE(IsValid(history, "GEmployer"));
        Press(history, Qt::Key_Escape);
    });
    Press(window, Qt::Key_F4);

    // Nothing was held the day before. Until the list is read again for that day, its sum stands empty.
    Type(window, "EDate", FormatDate(day - 1));
    EXPECT_EQ(TextOf(window, "ESum"), "");
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_EQ(TextOf(window, "ESum"), "0,0000");
    window.close();
}

// The grand total sums what an employee's heading opens more than once: several employees, or one on several pages.
TEST_F(EmployerTools, TheGrandTotalFollowsAHeadingPrintedTwice)
{
    TFlowList received;
    TFlowList issued;
    for (int tool = 1; tool <= 80; ++tool) {
        const TId item = AddItem({.Kind = TIndexKind::Tool, .Code = QString("KLUCZ%1").arg(tool)});
        received.push_back(LineOf(item, 1'000, 10'000));
        issued.push_back(LineOf(item, 1'000));
    }
    Receive(StockOf(TStockType::NAR), received);
    Post({.DocType = TDocType::RWN, .StockId = StockOf(TStockType::NAR), .EmployerId = Worker, .Lines = issued});

    MenuOpeners[TMenuItem::EmployerTool]();
    QWidget& window = ShownWindow("TAEmployerTool");
    FlushTimers();
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_GT(printout.PageCount(), 1);
    EXPECT_TRUE(printout.Reads({"Razem: 80,0000", "Wartość ogółem: 80,0000"}));
    window.close();
}

} // namespace
