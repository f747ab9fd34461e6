#include "data/dictionaries/vat_rates.h"
#include "support/ui/harness.h"
#include "ui/colors.h"
#include "ui/edit_dialog.h"
#include "ui/edits/number_edit.h"
#include "ui/edits/text_edit.h"
#include "ui/open_window.h"

#include <QPushButton>

namespace {

const QString SaveQuestion = "Dane nie zostały zapisane.\rCzy chcesz zapisać zmiany?";

class RateEditor : public EditDialog {
public:
    explicit RateEditor(TId id) : EditDialog("RateEditor", "Edycja stawki ..."), Record(GetVat(id).value_or(Vat{}))
    {
        SetHeading(!Record.Id, [this] { return Record.Code; });
        SetForm(Tabs({
            {"Ogólne", Row{Captioned("&Nazwa", Bind(ECode, Record.Code)).Valid([this] { return Record.Code != ""; }),
                           Captioned("&Procent", Bind(EPercent, Record.Percent)), Bind(EEnabled, Record.Enabled)}},
            {"Fiskalne",
             Captioned("&F", Bind(EFiscal, Record.FisCode)).Width(2).Warn([this] { return Record.FisCode == ""; }),
             [this] { return Record.Enabled; }},
        }));
    }

    Vat Record;

private:
    Result<> Save() override { return Record.Id ? UpdateVat(Record) : KeepId(InsertVat(Record), Record.Id); }

    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 6});
    PercentEdit* EPercent = new PercentEdit("EPercent");
    TextEdit* EFiscal = new TextEdit("EFiscal", {.MaxLength = 1});
    TCheckBox* EEnabled = new TCheckBox("EEnabled", "&Aktywny");
};

using EditFrame = WindowTest;

TEST_F(EditFrame, SavesTheBoundFieldsOnceEveryCaptionIsValid)
{
    ExpectDialog("RateEditor", [](QWidget& dialog) {
        EXPECT_EQ(FocusedName(dialog), "ECode");
        Type(dialog, "EPercent", "7,5");
        EXPECT_FALSE(IsValid(dialog, "GCode"));
        Press(dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());

        Type(dialog, "ECode", "7,5%");
        EXPECT_EQ(TextOf(dialog, "Heading"), "7,5%");
        EXPECT_EQ(Find(dialog, "Heading").palette().windowText().color(), NewRecordColor);
        EXPECT_FALSE(IsValid(dialog, "EFiscal"));
        EXPECT_TRUE(IsEnabled(dialog, "BtnOk"));
        Shot(dialog, "edit_dialog");
        Type(dialog, "EFiscal", "G");
        Press(dialog, Qt::Key_Return);
    });
    const auto editor = RunModal<RateEditor>(0);
    ASSERT_TRUE(editor);
    EXPECT_EQ(Rows("select Code,Percent,FisCode,Enabled from vat where Id=%d", editor->Record.Id),
              QStringList{"7,5%|75|G|1"});
}

TEST_F(EditFrame, OnlyTheUsersChangesCountAsUnsaved)
{
    RateEditor dialog(1);
    Show(dialog);
    dialog.Record = *GetVat(2);
    dialog.Record.Enabled = false;
    dialog.ShowRecord();
    EXPECT_EQ(TextOf(dialog, "ECode"), "8%");
    EXPECT_FALSE(IsShown(dialog, "EFiscal"));
    EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
    Press(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(EditFrame, ClosingWithChangesAsksAndStaysOpenUntilTheyAreSavedOrDropped)
{
    const auto closeAnswering = [](QWidget& dialog, MsgButton answer) {
        ExpectMessage(SaveQuestion, answer);
        return dialog.close();
    };
    ExpectDialog("RateEditor", [&](QWidget& dialog) {
        Type(dialog, "ECode", "8%");
        EXPECT_FALSE(closeAnswering(dialog, MsgButton::Cancel));
        ExpectMessage("Taka stawka już istnieje");
        EXPECT_FALSE(closeAnswering(dialog, MsgButton::Yes));
        Type(dialog, "ECode", "podst.");
        EXPECT_TRUE(closeAnswering(dialog, MsgButton::Yes));
    });
    EXPECT_TRUE(RunModal<RateEditor>(1));

    ExpectDialog("RateEditor", [&](QWidget& dialog) {
        Type(dialog, "ECode", "");
        ExpectDialog("TMsgDialog", [](QWidget& question) {
            EXPECT_EQ(question.findChildren<QPushButton*>().size(), 2) << "incomplete data cannot be saved";
            Press(question, Qt::Key_Return);
        });
        Click(dialog, "BtnCancel");
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_FALSE(RunModal<RateEditor>(1));
    EXPECT_EQ(GetVatCode(1), "podst.");
}

} // namespace
