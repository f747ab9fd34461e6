#include "core/dates.h"
#include "data/dictionaries/employees.h"
#include "entries/production.h"
#include "masterdata/partners/employee_editor.h"
#include "production/bindings.h"
#include "production/machines/machine_list.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/production.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"

#include <QTest>

namespace {

const QColor Magenta{0xFF, 0x00, 0xFF};
const QColor Grey{0x80, 0x80, 0x80};

class MachineWindows : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindProductionEntries();
        Card = AddFrameCard();
    }

    static TDatabaseIdArray Selected(const QWidget& window)
    {
        return Find<ListViewBase>(window, "VList").SelectedIds();
    }

    FrameCard Card;
};

TEST_F(MachineWindows, AMachineWithItsRateCutsAndSoDoesAnEmployee)
{
    const TId worker = AddEmployee("KOWAL");
    ShowEngines();
    QWidget& list = ShownWindow("TAEngines");
    EXPECT_EQ(list.size(), QSize(520, 460));
    ExpectDialog("TAEngineEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ECode"), "NOWA");
        EXPECT_FALSE(IsShown(dialog, "BtnOperations"));
        EXPECT_FALSE(IsValid(dialog, "EName"));
        Type(dialog, "ECode", "prasa");
        Type(dialog, "EName", "Prasa krawędziowa");
        Type(dialog, "EStakeL", "85,5");
        Shot(dialog, "machine_editor_new");
        Click(dialog, "BtnOk");
    });
    Press(list, Qt::Key_Insert);
    EXPECT_EQ(FocusedLine(list), "PRASA | Prasa krawędziowa | Tak");
    const TId press = SelectValue("select Id from engine where Code='PRASA'");
    EXPECT_EQ(GetEngineRate(press), 855'000);

    ExpectDialog("TAEngineEdit", [&](QWidget& dialog) {
        EXPECT_EQ(FocusedName(dialog), "EInfo");
        ExpectDialog("TAEngineConnection", [&](QWidget& window) {
            EXPECT_EQ(TextOf(window, "EParent"), "PRASA");
            EXPECT_EQ(window.size(), QSize(577, 460));
            EXPECT_EQ(TextOf(window, "LInfo"), "Prasa krawędziowa");
            AddItemsByMask(window, "06-01-01-CIEC");
            EXPECT_EQ(ListLines(window), (Lines{"06-01-01-CIECIE | Cięcie | h"}));
            EXPECT_EQ(Selected(window), TDatabaseIdArray{Card.Cutting});
            EXPECT_TRUE(RowStyle(window, "CIECIE").Italic);
            Shot(window, "machine_operations");
            // What is assigned already is not selected again.
            AddItemsByMask(window, "06");
            EXPECT_EQ(ListLines(window).size(), 1U);
            EXPECT_TRUE(Selected(window).empty());
        });
        Click(dialog, "BtnOperations");
    });
    Press(list, Qt::Key_Space);
    EXPECT_TRUE(EngineHasOperation({press, Card.Cutting}));

    ExpectDialog("TAEmployerEdit", [&](QWidget& dialog) {
        ExpectDialog("TAEngineConnection", [&](QWidget& window) {
            EXPECT_EQ(TextOf(window, "GParent"), "&Pracownik");
            EXPECT_FALSE(IsShown(window, "BtnDefault"));
            AddItemsByMask(window, "06-01-01-CIECIE");
            Press(window, QKeyCombination(Qt::ControlModifier, Qt::Key_Insert));
            EXPECT_TRUE(RowStyle(window, "CIECIE").Italic);
        });
        Click(dialog, "BtnOperations");
    });
    EditEmployer(worker);
    EXPECT_TRUE(EmployerHasOperation(worker, Card.Cutting));
    EXPECT_EQ(GetDefaultEngine(Card.Cutting), 0);
}

// The default machine of an operation moves with "Domyślne", and "Wolne" leaves the operation without one.
TEST_F(MachineWindows, AnOperationHasOneDefaultMachineAtMost)
{
    const TId saw = OrThrow(InsertEngine({.Code = "PILA", .Name = "Piła"}));
    const TId press = OrThrow(InsertEngine({.Code = "PRASA", .Name = "Prasa"}));
    const TId welding = AddItem({.Kind = TIndexKind::Operation, .Code = "SPAWANIE", .Name = "Spawanie", .Unit = "h"});
    for (const TId machine : {saw, press})
        OrThrow(AssignOperations({TResourceKind::Engine, machine}, "06"));
    OrThrow(MakeDefaultEngine(saw, {Card.Cutting}));

    ExpectDialog("TAEngineConnection", [&](QWidget& window) {
        EXPECT_EQ(RowStyle(window, "CIECIE").Color, Grey);
        EXPECT_TRUE(RowStyle(window, "SPAWANIE").Italic);
        SelectRows(window, {"CIECIE", "SPAWANIE"});
        Click(window, "BtnDefault");
        EXPECT_EQ(RowStyle(window, "CIECIE").Color, Magenta);
        EXPECT_EQ(RowStyle(window, "SPAWANIE").Color, Magenta);
        Shot(window, "machine_defaults");
        SelectRows(window, {"SPAWANIE"});
        Click(window, "BtnRelease");
        EXPECT_TRUE(RowStyle(window, "SPAWANIE").Italic);
        SelectRows(window, {"CIECIE"});
        Press(window, Qt::Key_Delete);
        EXPECT_EQ(ListLines(window), (Lines{"06-01-01-SPAWANIE | Spawanie | h"}));
    });
    ExecuteEngineConnection(press, TResourceKind::Engine);
    EXPECT_EQ(GetDefaultEngine(welding), 0);
    EXPECT_EQ(GetDefaultEngine(Card.Cutting), 0); // the saw lost it, and the press no longer cuts
    EXPECT_TRUE(EngineHasOperation({saw, Card.Cutting}));
    EXPECT_FALSE(EngineHasOperation({press, Card.Cutting}));
}

TEST_F(MachineWindows, AnotherOwnerEmptiesTheListUntilItSettles)
{
    const TId saw = OrThrow(InsertEngine({.Code = "PILA"}));
    OrThrow(InsertEngine({.Code = "STARA", .Enabled = false}));
    OrThrow(AssignOperations({TResourceKind::Engine, saw}, "06"));
    ExpectDialog("TAEngineConnection", [](QWidget& window) {
        EXPECT_EQ(ListLines(window).size(), 1U);
        Type(window, "EParent", "STARA"); // offered are the active machines only
        EXPECT_TRUE(ListLines(window).empty());
        EXPECT_FALSE(IsValid(window, "VList"));
        EXPECT_FALSE(IsEnabled(window, "BtnAdd"));
        FlushTimers();
        EXPECT_TRUE(IsValid(window, "VList"));
        EXPECT_FALSE(IsEnabled(window, "BtnAdd"));
        Type(window, "EParent", "PILA");
        FlushTimers();
        EXPECT_EQ(ListLines(window).size(), 1U);
        EXPECT_TRUE(IsEnabled(window, "BtnAdd"));
    });
    ExecuteEngineConnection(saw, TResourceKind::Engine);
}

// Opened for a machine that is no longer active, the window has no owner and nothing can be assigned until an active
// machine is chosen; the commands carry their hints, and a reload by F5 hands the focus back to the list.
TEST_F(MachineWindows, AnInactiveMachineLeavesTheWindowWithoutOwner)
{
    OrThrow(InsertEngine({.Code = "PILA", .Name = "Piła"}));
    const TId old = OrThrow(InsertEngine({.Code = "STARA", .Enabled = false}));
    OrThrow(AssignOperations({TResourceKind::Engine, old}, "06"));
    ExpectDialog("TAEngineConnection", [](QWidget& window) {
        EXPECT_EQ(window.minimumSize(), QSize(440, 280));
        EXPECT_EQ(TextOf(window, "EParent"), "");
        EXPECT_EQ(TextOf(window, "LInfo"), "");
        EXPECT_EQ(ListTitles(window), (Lines{"Indeks", "Nazwa", "J.m."}));
        EXPECT_TRUE(ListLines(window).empty());
        for (const char* name : {"BtnAdd", "BtnDelete", "BtnDefault", "BtnRelease"})
            EXPECT_FALSE(IsEnabled(window, name)) << name;
        Press(window, Qt::Key_Insert); // no mask is asked for without an owner
        EXPECT_EQ(HintOf(window, "BtnAdd"), "Przypisz operacje");
        EXPECT_EQ(HintOf(window, "BtnDelete"), "Usuń przypisanie operacji dla zaznaczonych");
        EXPECT_EQ(HintOf(window, "BtnDefault"), "Ustaw maszynę jako domyślną dla zaznaczonych operacji");
        EXPECT_EQ(HintOf(window, "BtnRelease"), "Odznacz maszynę jako domyślną dla zaznaczonych operacji");
        Type(window, "EParent", "PILA");
        EXPECT_EQ(CaptionColorOf(window, "VList"), QColor(0xC0, 0x00, 0x00)) << "while the list waits";
        EXPECT_FALSE(IsEnabled(window, "BtnAdd"));
        FlushTimers();
        EXPECT_EQ(CaptionColorOf(window, "VList"), window.palette().color(QPalette::WindowText));
        EXPECT_EQ(TextOf(window, "LInfo"), "Piła");
        EXPECT_TRUE(IsEnabled(window, "BtnAdd"));
        AddItemsByMask(window, "06-01-01");
        EXPECT_EQ(ListCells(window, "Indeks"), (Lines{"06-01-01-CIECIE"}));
        EXPECT_TRUE(IsEnabled(window, "BtnDefault"));
        Focus(window, "EParent");
        Press(window, Qt::Key_F5);
        EXPECT_EQ(FocusedName(window), "VList");
        EXPECT_EQ(MenuCaptionOf(window, "MnuRefresh"), "Odswież");
        EXPECT_EQ(HintOf(window, "GParent"), "Pole do wprowadzenia symbolu");
        Press(window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    });
    ExecuteEngineConnection(old, TResourceKind::Engine);
}

// Any employee can be the owner, whatever his kind; an employee has no default, so its keys do nothing.
TEST_F(MachineWindows, AnEmployeeOfAnyKindPerformsOperationsWithoutDefaults)
{
    const TId worker = AddEmployee("KOWAL");
    const TId seller = AddEmployee("NOWAK", TEmployerKind::Sales);
    OrThrow(AssignOperations({TResourceKind::Employer, worker}, "06"));
    AddItem({.Kind = TIndexKind::Operation, .Code = "WALCOWANIE", .Name = "Walcowanie", .Unit = "h"});
    ExpectDialog("TAEngineConnection", [](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Operacje przypisane ...");
        EXPECT_EQ(TextOf(window, "LInfo"), "KOWAL Jan");
        EXPECT_EQ(ListCells(window, "Indeks"), (Lines{"06-01-01-CIECIE"}));
        FocusRow(window, "CIECIE");
        for (const char* name : {"BtnDefault", "BtnRelease"}) {
            EXPECT_FALSE(IsShown(window, name)) << name;
            EXPECT_FALSE(IsEnabled(window, name)) << name;
        }
        Press(window, QKeyCombination(Qt::ControlModifier, Qt::Key_Delete));
        EXPECT_EQ(ListCells(window, "Indeks"), (Lines{"06-01-01-CIECIE"}));
        EXPECT_TRUE(RowStyle(window, "CIECIE").Italic);
        Type(window, "EParent", "NOWAK");
        FlushTimers();
        EXPECT_TRUE(ListLines(window).empty());
        EXPECT_TRUE(IsEnabled(window, "BtnAdd"));
        AddItemsByMask(window, "06");
        EXPECT_EQ(ListCells(window, "Indeks"), (Lines{"06-01-01-CIECIE", "06-01-01-WALCOWANIE"}));
        ClickTitle(window, "Nazwa");
        ClickTitle(window, "Nazwa");
        EXPECT_EQ(ListCells(window, "Nazwa"), (Lines{"Walcowanie", "Cięcie"}));
        Focus(window, "VList");
        TypeText(window, "Ci");
        EXPECT_EQ(FocusedLine(window), "06-01-01-CIECIE | Cięcie | h");
    });
    ExecuteEngineConnection(worker, TResourceKind::Employer);
    EXPECT_TRUE(EmployerHasOperation(worker, Card.Cutting));
    EXPECT_TRUE(EmployerHasOperation(seller, Card.Cutting));
}

// The list waits for a second after the last change of owner; the chosen sort is kept for the next opening.
TEST_F(MachineWindows, TheListFollowsTheOwnerASecondAfterItsLastChangeAndKeepsItsSort)
{
    const TId saw = OrThrow(InsertEngine({.Code = "PILA"}));
    OrThrow(InsertEngine({.Code = "PRASA"}));
    AddItem({.Kind = TIndexKind::Operation, .Code = "WALCOWANIE", .Name = "Walcowanie", .Unit = "h"});
    OrThrow(AssignOperations({TResourceKind::Engine, saw}, "06"));
    ExpectDialog("TAEngineConnection", [](QWidget& window) {
        Type(window, "EParent", "PRASA");
        QTest::qWait(700);
        Type(window, "EParent", "PILA");
        QTest::qWait(700);
        EXPECT_TRUE(ListLines(window).empty()) << "a second has not passed since the last change";
        EXPECT_TRUE(QTest::qWaitFor([&] { return ListLines(window).size() == 2U; }, 1000));
        ClickTitle(window, "Nazwa");
        ClickTitle(window, "Nazwa");
        EXPECT_EQ(ListCells(window, "Nazwa"), (Lines{"Walcowanie", "Cięcie"}));
        Press(window, Qt::Key_Escape);
    });
    ExecuteEngineConnection(saw, TResourceKind::Engine);
    ExpectDialog("TAEngineConnection", [](QWidget& window) {
        EXPECT_EQ(ListCells(window, "Nazwa"), (Lines{"Walcowanie", "Cięcie"}));
    });
    ExecuteEngineConnection(saw, TResourceKind::Engine);
}

TEST_F(MachineWindows, TheDatesOfAMachineFollowItsYear)
{
    struct Case {
        const char* Year;
        const char* Bought;
        const char* Inspected;
        bool BoughtValid;
        bool InspectedValid;
    };
    const Case cases[] = {
        {"2010", "2009-12-31", "", false, true},
        {"2010", "2010-01-01", "2009-06-01", true, false},
        {"0", "1995-03-01", "1995-03-01", true, true},
        {"2010", "", "2001-01-01", true, true},
    };
    const TId press = OrThrow(InsertEngine({.Code = "PRASA", .Name = "Prasa", .StakeM = 11, .StakeH = 22}));
    ExpectDialog("TAEngineEdit", [&](QWidget& dialog) {
        for (const Case& row : cases) {
            SCOPED_TRACE(std::string(row.Year) + " " + row.Bought + " " + row.Inspected);
            Type(dialog, "EYear", row.Year);
            Type(dialog, "EBuyDate", row.Bought);
            Type(dialog, "EUDTDate", row.Inspected);
            EXPECT_EQ(IsValid(dialog, "EBuyDate"), row.BoughtValid);
            EXPECT_EQ(IsValid(dialog, "EUDTDate"), row.InspectedValid);
            EXPECT_EQ(IsEnabled(dialog, "BtnOk"), row.BoughtValid && row.InspectedValid);
        }
        Type(dialog, "ECode", "INNA"); // the code of a machine stays
        Type(dialog, "EPrice", "12345,67");
        Shot(dialog, "machine_editor");
        Click(dialog, "BtnOk");
    });
    EXPECT_EQ(EditEngine(press), press);
    const Machine saved = GetEngine(press).value();
    EXPECT_EQ(saved.Code, "PRASA");
    EXPECT_EQ(saved.Year, 2010);
    EXPECT_EQ(saved.UDTDate, ToDay(2001, 1, 1));
    EXPECT_EQ(saved.Price, 123'456'700);
    EXPECT_EQ(saved.StakeM, 11);
    EXPECT_EQ(saved.StakeH, 22);
}

TEST_F(MachineWindows, APickerOfActiveMachinesRefusesAnInactiveOne)
{
    OrThrow(InsertEngine({.Code = "PILA"}));
    const TId old = OrThrow(InsertEngine({.Code = "STARA", .Enabled = false}));
    OrThrow(AssignOperations({TResourceKind::Engine, old}, "06"));
    ExpectDialog("TAEngines", [](QWidget& picker) {
        FocusRow(picker, "STARA");
        EXPECT_TRUE(RowStyle(picker, "STARA").Italic);
        EXPECT_FALSE(IsEnabled(picker, "BtnOk"));
        FocusRow(picker, "PILA");
        EXPECT_TRUE(RowStyle(picker, "PILA").Bold);
        Click(picker, "BtnOk");
    });
    EXPECT_EQ(PickEngine(old, &Machine::Enabled)->Code, "PILA");

    // A machine in use goes with its operations.
    ShowEngines();
    QWidget& list = ShownWindow("TAEngines");
    FocusRow(list, "STARA");
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    Press(list, Qt::Key_Delete);
    EXPECT_EQ(ListLines(list), (Lines{"PILA |  | Tak"}));
    EXPECT_FALSE(Exists("select 1 from engineoperation"));
}

// A new machine keeps the offered symbol in upper case as shown; the fields follow one another in the order of the
// card, with the hourly rate after the description and the active box last.
TEST_F(MachineWindows, ANewMachineIsStoredAsShownAndTabsThroughItsFieldsInOrder)
{
    ExpectDialog("TAEngineEdit", [](QWidget& dialog) {
        EXPECT_TRUE(QFontInfo(FindWidget(dialog, "Heading").font()).fixedPitch());
        EXPECT_EQ(TextOf(dialog, "Heading"), "NOWA");
        Lines order{FocusedName(dialog).toStdString()};
        for (int field = 0; field < 12; ++field) {
            Press(dialog, Qt::Key_Tab);
            order.push_back(FocusedName(dialog).toStdString());
        }
        EXPECT_EQ(order, (Lines{"ECode", "EName", "EManufacturer", "ESerialNumber", "EInventoryNumber", "EYear",
                                "EBuyDate", "EPrice", "EUDTNumber", "EUDTDate", "EInfo", "EStakeL", "EEnabled"}));
        Type(dialog, "EName", "Prasa");
        Click(dialog, "BtnOk");
    });
    const std::optional<TId> saved = EditEngine(0);
    ASSERT_TRUE(saved);
    EXPECT_EQ(GetEngine(*saved)->Code, "NOWA");
    ShowEngines();
    Shot(ShownWindow("TAEngines"), "machine_list");
}

} // namespace
