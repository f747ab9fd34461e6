#include "entries/shopfloor.h"
#include "shopfloor/bindings.h"
#include "shopfloor/codes/reason_code_lists.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"

namespace {

struct Family {
    QString List;
    QString Editor;
    std::function<void()> Show;
    std::function<std::optional<TId>(TId)> Pick;
    const char* Table;
};

class ReasonCodes : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindShopfloorEntries();
    }

    static TId IdOf(const char* table, const QString& code)
    {
        return SelectValue("select Id from %s where Code='%s'", Sql::Trusted(table), code);
    }

    // Deleting the code in use is refused with `refusal` and keeps it focused; deleting the other one leaves the code
    // in use alone, and no row focused.
    static void DeleteTheUsedThenTheOther(QWidget& list, const QString& used, const QString& usedLine,
                                          const QString& refusal, const QString& other)
    {
        FocusRow(list, used);
        ExpectMessage("Jesteś pewien?", MsgButton::Yes);
        ExpectMessage(refusal);
        Press(list, Qt::Key_Delete);
        EXPECT_EQ(FocusedLine(list), usedLine.toStdString());
        FocusRow(list, other);
        ExpectMessage("Jesteś pewien?", MsgButton::Yes);
        Press(list, Qt::Key_Delete);
        EXPECT_EQ(ListLines(list), (Lines{usedLine.toStdString()}));
        EXPECT_EQ(FocusedLine(list), "");
    }
};

// Each code is added in its list, and picked by those who pick it.
TEST_F(ReasonCodes, W1B1D1AndP1AreChosenInTheirPickers)
{
    const Family families[] = {
        {"TAWastes", "TAWasteEdit", ShowWastes, [](TId id) { return PickWaste(id); }, "waste"},
        {"TADefects", "TADefectEdit", ShowDefects, [](TId id) { return PickDefect(id); }, "defect"},
        {"TARepeats", "TARepeatEdit", ShowRepeats,
         [](TId id) { return PickedId(PickOprRepeat(id, &ReasonCode::Enabled)); }, "oprrepeat"},
    };
    const QString codes[] = {"W1", "B1", "D1"};
    for (int index = 0; index < 3; ++index) {
        const Family& family = families[index];
        const QString code = codes[index];
        SCOPED_TRACE(family.List.toStdString());
        family.Show();
        QWidget& list = ShownWindow(family.List);
        ExpectDialog(family.Editor, [&](QWidget& dialog) {
            EXPECT_EQ(TextOf(dialog, "ECode"), "NOWY");
            Type(dialog, "ECode", code.toLower());
            Type(dialog, "EName", "Przyczyna " + code);
            Shot(dialog, family.Editor);
            Click(dialog, "BtnOk");
        });
        Press(list, Qt::Key_Insert);
        Shot(list, family.List);
        list.close();
        const TId id = IdOf(family.Table, code);
        ExpectDialog(family.List, [&](QWidget& picker) {
            EXPECT_EQ(FocusedLine(picker).substr(0, 2), code.toStdString());
            Click(picker, "BtnOk");
        });
        EXPECT_EQ(family.Pick(0), id);
    }

    ExpectDialog("TABreakCodes", [](QWidget& picker) {
        ExpectDialog("TABreakCodeEdit", [](QWidget& dialog) {
            EXPECT_EQ(TextOf(dialog, "ECode"), "");
            EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
            Type(dialog, "ECode", "p1");
            Type(dialog, "EName", "Przerwa śniadaniowa");
            Shot(dialog, "TABreakCodeEdit");
            Click(dialog, "BtnOk");
        });
        Press(picker, Qt::Key_Insert);
        EXPECT_EQ(FocusedLine(picker), "P1 | Przerwa śniadaniowa");
        Shot(picker, "TABreakCodes");
        Click(picker, "BtnOk");
    });
    const std::optional<TId> picked = PickedId(PickBreakCode(0));
    EXPECT_EQ(picked, IdOf("breakcode", "P1"));
}

TEST_F(ReasonCodes, TheFlagIsFixedAndAnInactiveCodeCannotBePicked)
{
    const TId spare = OrThrow(InsertDefect({.Code = "B2", .Name = "Rysa", .Flag = true, .Enabled = false}));
    const TId crack = OrThrow(InsertDefect({.Code = "B1", .Name = "Pęknięcie"}));
    ExpectDialog("TADefects", [](QWidget& picker) {
        FocusRow(picker, "B2");
        EXPECT_TRUE(RowStyle(picker, "B2").Italic);
        EXPECT_FALSE(IsEnabled(picker, "BtnOk"));
        ExpectDialog("TADefectEdit", [](QWidget& dialog) {
            EXPECT_FALSE(IsEnabled(dialog, "EFlag"));
            EXPECT_EQ(FocusedName(dialog), "EName");
            Click(dialog, "EEnabled");
            Click(dialog, "BtnOk");
        });
        Press(picker, Qt::Key_Return); // edits what cannot be accepted
        EXPECT_TRUE(IsEnabled(picker, "BtnOk"));
        Click(picker, "BtnOk");
    });
    EXPECT_EQ(PickDefect(crack), spare);
    EXPECT_EQ(GetDefect(spare)->Flag, true);
}

// Without a filter the chooser offers no "Akceptuj": Enter and a double click edit the code, Esc gives nothing.
TEST_F(ReasonCodes, AChooserWithoutAFilterOnlyEdits)
{
    const TId extra = OrThrow(InsertOprRepeat({.Code = "D1", .Name = "Poprawka"}));
    ExpectDialog("TARepeats", [](QWidget& chooser) {
        EXPECT_EQ(FocusedLine(chooser), "D1 | Poprawka | Tak");
        EXPECT_FALSE(IsShown(chooser, "BtnOk"));
        EXPECT_EQ(ButtonCaptions(chooser), (QStringList{"Dodaj", "Usuń", "Edytuj"}));
        ExpectDialog("TARepeatEdit", [](QWidget& dialog) { Press(dialog, Qt::Key_Escape); });
        Press(chooser, Qt::Key_Return);
        ExpectDialog("TARepeatEdit", [](QWidget& dialog) { Press(dialog, Qt::Key_Escape); });
        DoubleClickRow(chooser, "D1");
        Press(chooser, Qt::Key_Escape);
    });
    EXPECT_FALSE(PickOprRepeat(extra));
}

// The editors of codes cannot be resized.
TEST_F(ReasonCodes, TheEditorsKeepTheirSize)
{
    const struct {
        QString Editor;
        std::function<std::optional<TId>()> Open;
    } editors[] = {
        {"TADefectEdit", [] { return EditDefect(0); }},
        {"TAWasteEdit", [] { return EditWaste(0); }},
        {"TARepeatEdit", [] { return EditOprRepeat(0); }},
        {"TABreakCodeEdit", [] { return EditBreakCode(0); }},
    };
    for (const auto& editor : editors) {
        SCOPED_TRACE(editor.Editor.toStdString());
        ExpectDialog(editor.Editor, [](QWidget& dialog) {
            EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
            EXPECT_EQ(dialog.size(), dialog.minimumSize());
            Press(dialog, Qt::Key_Escape);
        });
        EXPECT_FALSE(editor.Open());
    }
}

TEST_F(ReasonCodes, ACodeInUseStaysAndAnotherGoes)
{
    const TId used = OrThrow(InsertWaste({.Code = "W1", .Name = "Wióry"}));
    OrThrow(InsertWaste({.Code = "W2", .Name = "Ścinki"}));
    Execute("insert into documentwaste set DocumentId=1, WasteId=%d", used);
    ShowWastes();
    DeleteTheUsedThenTheOther(ShownWindow("TAWastes"), "W1", "W1 | Wióry | Nie | Tak", "Kod jest użyty", "W2");
}

TEST_F(ReasonCodes, ABreakCodeInUseStaysFocusedAndADeletedOneLeavesNoFocus)
{
    const TId lunch = OrThrow(InsertBreakCode({.Code = "P1", .Name = "Przerwa"}));
    OrThrow(InsertBreakCode({.Code = "AWARIA", .Name = "Awaria"}));
    Execute("insert into operationout set BreakId=%d", lunch);
    ExpectDialog("TABreakCodes", [](QWidget& picker) {
        DeleteTheUsedThenTheOther(picker, "P1", "P1 | Przerwa", "Ten kod jest użyty", "AWARIA");
        EXPECT_FALSE(IsEnabled(picker, "BtnOk"));
        Press(picker, Qt::Key_Escape);
    });
    EXPECT_FALSE(PickBreakCode(0));
}

TEST_F(ReasonCodes, BreakCodesArePickedByAnyoneAndEditedWithTheInvoiceSymbolsRight)
{
    OrThrow(InsertBreakCode({.Code = "P1", .Name = "Przerwa"}));
    LogInWith({});
    ExpectDialog("TABreakCodes", [](QWidget& picker) {
        ExpectRightsRefusal();
        Press(picker, Qt::Key_Insert);
        Click(picker, "BtnOk");
    });
    EXPECT_TRUE(PickBreakCode(0));

    LogInWith(BreakCodeEditRights);
    ExpectDialog("TABreakCodeEdit", [](QWidget& dialog) {
        Type(dialog, "ECode", "konserwacja12");
        EXPECT_EQ(TextOf(dialog, "ECode"), "KONSERWACJA1");
        Click(dialog, "BtnOk");
    });
    EXPECT_TRUE(EditBreakCode(0));
}

} // namespace
