#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/dictionaries/reason_codes.h"
#include "data/production/quality_checks.h"
#include "entries/menu.h"
#include "shopfloor/bindings.h"
#include "support/items.h"
#include "support/labour.h"
#include "support/master_data.h"
#include "support/production.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"

#include <gmock/gmock.h>

namespace {

// Two detail operations per unit, 10 booked: 20 detail operations, of which at most 20 can be defective; 3 defective
// are stored as 1,5 of the unit. A set-up takes no defects.
TEST(QualityCheck, DefectsAreCountedInDetailOperations)
{
    const QualityCheck check{.OprNominator = 2'000, .OprDenominator = 1'000, .Count = 10'000};
    EXPECT_EQ(check.DetailOperations(), 20'000);
    EXPECT_TRUE(check.DefectiveValid(20'000));
    EXPECT_FALSE(check.DefectiveValid(21'000));
    EXPECT_FALSE(check.DefectiveValid(-1'000));
    EXPECT_EQ(check.DefectCountOf(3'000), 1'500);
    EXPECT_EQ(check.DefectiveOf(1'500), 3'000);
    EXPECT_TRUE(check.NeedsDefect(3'000));
    EXPECT_FALSE(check.NeedsDefect(0));
    EXPECT_FALSE(
        (QualityCheck{.OprNominator = 1'000, .OprDenominator = 1'000, .Count = 500, .NoMul = true}).NeedsDefect(100));
}

class QualityChecking : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindShopfloorEntries();
        Card = AddFrameCard();
        Order = AddCommision({.ProductId = Card.Frame, .Count = 25'000});
        Worker = AddEmployee("KOWAL");
        OrThrow(DefectDictionary.Insert({.Code = "PEK", .Name = "Pęknięcie"}));
        OrThrow(OprRepeatDictionary.Insert({.Code = "D1", .Name = "Poprawka po kontroli"}));
    }

    // The RPN line that realised `executed` of a new PPN line.
    TId Executed(TId requestId, TQuantity executed, TDay date = 0)
    {
        const TId planned = AddPlannedLine({.CommisionId = Order,
                                            .RequestId = requestId,
                                            .ItemId = Card.Cutting,
                                            .Count = executed * 2,
                                            .Executed = executed,
                                            .EmployerId = Worker,
                                            .OprNominator = 2'000,
                                            .OprDenominator = 1'000,
                                            .Date = date});
        return SelectValue("select Id from flow where ReferenceId=%d", planned);
    }

    FrameCard Card;
    TId Order = 0;
    TId Worker = 0;
};

// A card line and an extra operation of today; yesterday's line is not listed. The extra operation needs its reason,
// and the defects of either are written into its work record alone.
TEST_F(QualityChecking, TheControllerSetsTheReasonAndTheDefectsOfTheDaysOperations)
{
    const TId onCard =
        Executed(SelectValue("select Id from commisionrequest where CommisionId=%d and Weight=10", Order), 1'000);
    const TId extra = Executed(0, 1'500);
    Executed(0, 500, GetSystemDate() - 1);
    Execute("update operationout set DefectId=(select Id from defect),DefectCount=200 where FlowId=%d", onCard);

    MenuOpeners[TMenuItem::QualityChecking]();
    QWidget& window = ShownWindow("TAQualityChecking");
    EXPECT_EQ(window.size(), QSize(935, 500));
    FlushTimers();
    EXPECT_EQ(ListLines(window),
              Lines({"ZP-2600001-A |  | Cięcie | <?> | 3,000 |  |  | 1:30:00 |  | KOWAL | ",
                     "ZP-2600001-A | 10 | Cięcie |  | 2,000 | 0,400 | PEK | 1:00:00 |  | KOWAL | "}));
    Shot(window, "quality_checking");
    // An extra operation without a reason code shows "<?>" bold and red.
    EXPECT_EQ(RowStyle(window, "<?>", 3).Color, QColor(255, 0, 0));

    FocusRow(window, "<?>");
    ExpectDialog("TAQualityCheckingEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "EDtOp"), "3,000");
        EXPECT_EQ(HintOf(dialog, "EMul"), "Zaznaczone:\nTPZ - czas przygotowawczo zakończeniowy;\n"
                                          "OPZ - operacja przygotowawczo zakończeniowa.");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "EDefectCount", "3,5");
        EXPECT_FALSE(IsValid(dialog, "GDefectCount"));
        Type(dialog, "EDefectCount", "1");
        EXPECT_FALSE(IsValid(dialog, "GDefect"));
        Type(dialog, "EDefect", "PEK");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));        // the reason is still missing
        ExpectDialog("TARepeats", [](QWidget& chooser) { // a chooser of every code, not the code's editor
            FocusRow(chooser, "D1");
            Press(chooser, Qt::Key_Return);
        });
        Focus(dialog, "ERepeat");
        Press(dialog, Qt::Key_F2);
        EXPECT_EQ(TextOf(dialog, "ERepeat"), "D1");
        // The employee, read-only, opens his card; no machine leaves nothing to open.
        ExpectDialog("TAEmployerEdit", [](QWidget& card) { Press(card, Qt::Key_Escape); });
        Click(dialog, "EEmployerBtn");
        EXPECT_EQ(TextOf(dialog, "EEmployer"), "KOWAL");
        EXPECT_FALSE(IsEnabled(dialog, "EEngineBtn"));
        Shot(dialog, "quality_checking_edit");
        Click(dialog, "BtnOk");
    });
    Press(window, Qt::Key_Space);
    EXPECT_EQ(FocusedLine(window), "ZP-2600001-A |  | Cięcie | D1 | 3,000 | 1,000 | PEK | 1:30:00 |  | KOWAL | ");
    EXPECT_EQ((SelectOne<TId, TQuantity, TQuantity>(
                  "select OprRepeatId>0,DefectCount,(select Count from flow where Id=%d) from operationout where "
                  "FlowId=%d",
                  extra, extra)),
              std::tuple(1, 500, 1'500));

    // No defects leave no defect code, and a card line no reason.
    FocusRow(window, "0,400");
    ExpectDialog("TAQualityCheckingEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "EDefectCount"), "0,400");
        Type(dialog, "EDefectCount", "0");
        EXPECT_FALSE(IsEnabled(dialog, "EDefect"));
        Click(dialog, "BtnOk");
    });
    Press(window, Qt::Key_Space);
    EXPECT_EQ((SelectOne<TId, TId, TQuantity>(
                  "select OprRepeatId,DefectId,DefectCount from operationout where FlowId=%d", onCard)),
              std::tuple(0, 0, 0));

    // The set-up marks say nothing about order: a click on their title, either way, leaves the rows as they are.
    Execute("update operationout set NoMul=1 where FlowId=%d", extra);
    Press(window, Qt::Key_F5);
    FlushTimers();
    const auto before = ListLines(window);
    EXPECT_THAT(before.front(), testing::HasSubstr("PZ | KOWAL"));
    ClickTitle(window, "TPZ ...");
    EXPECT_EQ(ListLines(window), before);
    ClickTitle(window, "TPZ ...");
    EXPECT_EQ(ListLines(window), before);
    window.close();
}

// Ordered by "Operacja", the lines go by the operations' codes, not their names. "<?>" keeps its red but on the
// selection of the list that has the focus; every other row is shaded; a hovered row is not underlined. The edit dialog
// asks for the right itself, read afresh, and is not shown for no line.
TEST_F(QualityChecking, TheListSortsOperationsByCodeAndPaintsItsRows)
{
    const TId welding = AddItem({.Kind = TIndexKind::Operation, .Code = "AAA", .Name = "Zgrzewanie"});
    AddPlannedLine({.CommisionId = Order, .ItemId = welding, .Count = 4'000, .Executed = 2'000, .EmployerId = Worker});
    Executed(0, 1'500);
    Executed(SelectValue("select Id from commisionrequest where CommisionId=%d and Weight=10", Order), 1'000);
    const TId controller = LogInWith({TRight::QualityVerification});
    MenuOpeners[TMenuItem::QualityChecking]();
    QWidget& window = ShownWindow("TAQualityChecking");
    FlushTimers();
    ClickTitle(window, "Operacja");
    EXPECT_EQ(ListCells(window, "Operacja"), Lines({"Zgrzewanie", "Cięcie", "Cięcie"}));
    ClickTitle(window, "Operacja");
    EXPECT_EQ(ListCells(window, "Operacja"), Lines({"Cięcie", "Cięcie", "Zgrzewanie"}));

    const QColor red(255, 0, 0);
    FocusRow(window, "2:00:00");
    EXPECT_TRUE(RowStyle(window, "2:00:00", 3).Bold);
    EXPECT_FALSE(CellShows(window, "2:00:00", 3, red));
    EXPECT_TRUE(CellShows(window, "1:30:00", 3, red));
    // The two rows above the selected one: shaded, then not.
    const Lines times = ListCells(window, "Czas realizacji");
    EXPECT_EQ(CellBackground(window, QString::fromStdString(times[0]), 4).name(), "#f0f0f0");
    EXPECT_EQ(CellBackground(window, QString::fromStdString(times[1]), 4).name(), "#ffffff");
    Focus(window, "ESlot");
    EXPECT_TRUE(CellShows(window, "2:00:00", 3, red));
    Focus(window, "VList");
    EXPECT_TRUE(HoveringShadesRow(window, "1:00:00"));
    Shot(window, "quality_checking_hover");

    Execute("update user set Rights=0 where Id=%d", controller);
    ExpectRightsRefusal();
    Press(window, Qt::Key_Space);
    EXPECT_EQ(FocusedName(window), "VList");
    Type(window, "ESlot", "07");
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_FALSE(IsEnabled(window, "BtnEdit"));
    Press(window, Qt::Key_Space);
    window.close();
}

// The text of "&Gniazdo", padded, gives the three levels, also where no open order's work centre is called so. The
// cutting is an operation of 06-01-01.
TEST_F(QualityChecking, TheTypedWorkCentreFiltersTheDay)
{
    Executed(0, 1'500);
    MenuOpeners[TMenuItem::QualityChecking]();
    QWidget& window = ShownWindow("TAQualityChecking");
    FlushTimers();
    const std::pair<QString, size_t> cases[] = {{"07", 0}, {"06", 1}, {"06-02", 0}, {"06-01-01", 1}, {"", 1}};
    for (const auto& [typed, lines] : cases) {
        Type(window, "ESlot", typed);
        Press(window, Qt::Key_Tab);
        FlushTimers();
        EXPECT_EQ(TextOf(window, "ESlot"), typed);
        EXPECT_EQ(ListLines(window).size(), lines) << typed.toStdString();
    }
    window.close();
}

} // namespace
