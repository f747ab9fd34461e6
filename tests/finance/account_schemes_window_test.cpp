#include "core/sql/sql.h"
#include "data/finance/account_plan.h"
#include "data/finance/account_schemes.h"
#include "entries/menu.h"
#include "finance/accounts/account_scheme_editor.h"
#include "finance/bindings.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"

using testing::ElementsAre;

namespace {

class AccountSchemesWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindFinanceEntries();
        const TId settlements = OrThrow(InsertAccount({.Code = "202", .Name = "Rozrachunki z dostawcami"}));
        OrThrow(InsertAccount(
            {.Parent = settlements, .Kind = int(TAccountKind::Contractor), .Code = "K", .Name = "Kontrahenci"}));
        for (const char* code : {"301", "402", "221"})
            OrThrow(InsertAccount({.Kind = int(TAccountKind::Fixed), .Code = code, .Name = "Konto"}));
    }

    // Ins in the list, then the amount and the sides: a side of a kind other than the first names its kind.
    static void AddScheme(QWidget& list, const QString& what, const QString& debit, const QString& credit,
                          const QString& debitKind = "KONKRETNE", const QString& creditKind = "KONKRETNE",
                          const QString& refusal = {})
    {
        ExpectDialog("TAAccountSchemeEdit", [=](QWidget& editor) {
            EXPECT_FALSE(IsEnabled(editor, "BtnOk"));
            Choose(editor, "EWhat", what);
            Choose(editor, "EAccountKind1", debitKind);
            if (!debit.isEmpty())
                ChooseEntry(editor, "EAccount1", debit);
            Choose(editor, "EAccountKind2", creditKind);
            if (!credit.isEmpty())
                ChooseEntry(editor, "EAccount2", credit);
            Shot(editor, "account_scheme_edit");
            if (!refusal.isEmpty())
                ExpectMessage(refusal);
            Click(editor, "BtnOk");
        });
        Press(list, Qt::Key_Insert);
    }
};

} // namespace

// The walk-through's schemes for purchases without parameters; the gross and the VAT show under every category.
TEST_F(AccountSchemesWindow, HoldThePurchaseSchemesOfEachCategory)
{
    ExpectDialog("TAAccountScheme", [](QWidget& list) {
        EXPECT_EQ(TextOf(list, "ESchemeKind"), "Zakup");
        EXPECT_TRUE(IsChecked(list, "GParamA1"));
        EXPECT_FALSE(IsShown(list, "GParamA3")); // purchases know no products
        EXPECT_TRUE(IsShown(list, "EParamE"));
        EXPECT_THAT(ButtonCaptions(list), ElementsAre("Nowy", "Edytuj", "Usuń"));
        AddScheme(list, "Brutto", {}, "202-K", "KONKRETNE", "KONTRAHENT");
        AddScheme(list, "Netto", "301", {});
        AddScheme(list, "VAT", "221", {});
        AddScheme(list, "Brutto", {}, "202-K", "KONKRETNE", "KONTRAHENT",
                  "Zapis takiego rodzaju nie może się dublować");
        EXPECT_THAT(ListCells(list, "Winien"), ElementsAre("", "301", "221"));
        EXPECT_THAT(ListCells(list, "Ma"), ElementsAre("202-K", "", ""));
        EXPECT_THAT(ListCells(list, "Wartość"), ElementsAre("Brutto", "Netto", "VAT"));

        Click(list, "GParamA6");
        EXPECT_THAT(ListCells(list, "Wartość"), ElementsAre("Brutto", "VAT"));
        AddScheme(list, "Netto", "402", {});
        EXPECT_THAT(ListCells(list, "Winien"), ElementsAre("", "402", "221"));
        Shot(list, "account_schemes");

        Click(list, "EParamB");
        EXPECT_TRUE(ListLines(list).empty());
        Click(list, "EParamB");
        FocusRow(list, "402");
        ExpectMessage("Jesteś pewien?", MsgButton::Yes);
        Press(list, Qt::Key_Delete);
        EXPECT_THAT(ListCells(list, "Wartość"), ElementsAre("Brutto", "VAT"));
    });
    MenuOpeners[TMenuItem::AccountScheme]();
    EXPECT_EQ(SelectValue("select count(*) from accountscheme where Kind=0 and ParamA=0 and What=1 and Account1Id>0"),
              1);
}

// A document's scheme posts its value between two different accounts; no contractor's account and no empty side.
TEST_F(AccountSchemesWindow, EditorJudgesEachSideByTheRow)
{
    ExpectDialog("TAAccountScheme", [](QWidget& list) {
        Choose(list, "ESchemeKind", "Dokumenty PZ");
        EXPECT_FALSE(IsShown(list, "EParamE"));
        ExpectDialog("TAAccountSchemeEdit", [](QWidget& editor) {
            EXPECT_TRUE(IsValid(editor, "GWhat")); // a document's scheme starts on the value
            EXPECT_EQ(TextOf(editor, "CInfo"), "Schemat dla: Dokumenty PZ\nKategoria: Surowce\n"
                                               "Faktura + Dokument: Nie\nKontrahent powiązany: Nie\n"
                                               "Kontrahent zagraniczny: Nie");
            Choose(editor, "EAccountKind1", "KONTRAHENT");
            Choose(editor, "EAccountKind2", "MAGAZYN");
            EXPECT_FALSE(IsValid(editor, "GAccount1"));
            EXPECT_TRUE(IsValid(editor, "GAccount2"));
            Choose(editor, "EAccountKind1", "MAGAZYN");
            EXPECT_FALSE(IsValid(editor, "GAccount1"));
            Choose(editor, "EAccountKind1", "KONKRETNE");
            ChooseEntry(editor, "EAccount1", "301");
            Choose(editor, "EWhat", "Netto");
            EXPECT_FALSE(IsValid(editor, "GWhat"));
            EXPECT_FALSE(IsEnabled(editor, "BtnOk"));
            Choose(editor, "EWhat", "Wartość");
            EXPECT_TRUE(IsEnabled(editor, "BtnOk"));
            Click(editor, "BtnSign");
            Click(editor, "BtnOk");
        });
        Press(list, Qt::Key_Insert);
        EXPECT_THAT(ListLines(list), ElementsAre("301 | MAGAZYN | Wartość | odwrotny"));
        ExpectDialog("TAAccountSchemeEdit", [](QWidget& editor) {
            EXPECT_FALSE(IsEnabled(editor, "EWhat"));
            EXPECT_EQ(TextOf(editor, "EAccountKind2"), "MAGAZYN");
            EXPECT_FALSE(IsEnabled(editor, "EAccount2"));
            Click(editor, "BtnSign");
            Click(editor, "BtnOk");
        });
        Press(list, Qt::Key_Space);
        EXPECT_THAT(ListLines(list), ElementsAre("301 | MAGAZYN | Wartość | "));
    });
    MenuOpeners[TMenuItem::AccountScheme]();
}

// A side of "KONKRETNE" is chosen among the final accounts of its kind, "KONTRAHENT" among those of contractors. A
// scheme deleted elsewhere is not written back, and one gone before it is opened opens no editor.
TEST_F(AccountSchemesWindow, ASideTakesAFinalAccountOfItsKindAndAGoneSchemeIsNotWritten)
{
    ExpectDialog("TAAccountScheme", [](QWidget& list) {
        ExpectDialog("TAAccountSchemeEdit", [](QWidget& editor) {
            Choose(editor, "EWhat", "Brutto");
            for (const auto& [kind, accepted] :
                 {std::pair<QString, QString>{"KONKRETNE", "301"}, {"KONTRAHENT", "Kontrahenci"}}) {
                Choose(editor, "EAccountKind2", kind);
                ExpectDialog("TAAccountPlan", [&](QWidget& chooser) {
                    for (const QString& row :
                         {QString("Rozrachunki z dostawcami"), QString("Kontrahenci"), QString("301")}) {
                        FocusRow(chooser, row);
                        EXPECT_EQ(IsEnabled(chooser, "BtnOk"), row == accepted) << kind << " " << row;
                    }
                    Press(chooser, Qt::Key_Escape);
                });
                Click(editor, "EAccount2Btn");
            }
            ChooseEntry(editor, "EAccount2", "202-K");
            Click(editor, "BtnOk");
        });
        Press(list, Qt::Key_Insert);
        EXPECT_THAT(ListCells(list, "Ma"), ElementsAre("202-K"));

        FocusRow(list, "202-K");
        ExpectDialog("TAAccountSchemeEdit", [](QWidget& editor) {
            Execute("delete from accountscheme");
            Click(editor, "BtnSign");
            ExpectMessage("Schemat został skasowany");
            Click(editor, "BtnOk");
            EXPECT_TRUE(editor.isVisible());
        });
        Press(list, Qt::Key_Space);
        EXPECT_EQ(SelectValue("select count(*) from accountscheme"), 0);
    });
    MenuOpeners[TMenuItem::AccountScheme]();
    const TId gone = OrThrow(InsertAccountScheme({.Kind = TSchemeKind::Purchase, .What = TValueKind::Net}));
    Execute("delete from accountscheme where Id=%d", gone);
    EXPECT_FALSE(EditAccountScheme(gone));
}
