#include "data/admin/firm_settings.h"
#include "data/admin/print_colours.h"
#include "data/dictionaries/firm_accounts.h"
#include "shell/admin/firm_accounts.h"
#include "shell/admin/firm_data.h"
#include "support/ui/file_choice.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"
#include "ui/attached_files/attached_files.h"

#include <QColorDialog>
#include <QLineEdit>

namespace {

using FirmDataWindow = WindowTest;

QWidget& OpenFirmData()
{
    ShowFirmData();
    return ShownWindow("TAFirmData");
}

TEST_F(FirmDataWindow, StoresOnClosingWhatWasChangedAndTheMissingShifts)
{
    Execute("delete from static");
    OrThrow(SetStaticValues({{TStaticKey::Street, "Polna 1"},
                             {TStaticKey::HeaderName, "Meble Nowak"},
                             {TStaticKey::PriceWithoutTools, "1"},
                             {TStaticKey::ThirdShiftStart, "82800"}}));
    QWidget& window = OpenFirmData();
    SetStaticValue(TStaticKey::City, "Radom");
    Shot(window, "firm_1");
    Type(window, "EAdres", "");
    Type(window, "ESellerName", " Meble Nowak sp. j. ");
    Type(window, "ENIP", "5260001246");
    Shot(window, "firm_2");
    for (const char* box : {"BtnSU", "BtnNA", "BtnRestrictPPW"})
        Click(window, box);
    Type(window, "EShift1", "05:30");
    Shot(window, "firm_3");
    Press(window, Qt::Key_Escape);
    EXPECT_EQ(Rows("select Sub,Value from static order by Sub"),
              (QStringList{"6|Radom", "18|1", "20|19800", "21|50400", "22|82800", "26|1", "27|0", "41|Meble Nowak",
                           "42|Meble Nowak sp. j.", "43|5260001246"}));
}

TEST_F(FirmDataWindow, ATextThatCannotBeStoredIsNotLostUnasked)
{
    QWidget& window = OpenFirmData();
    Type(window, "ECity", "Radom");
    Find<QLineEdit>(window, "EPlace").insert("Київ");
    ExpectMessage("Zamknąć okno bez zapisania zmian ?", MsgButton::No);
    Click(window, "BtnCancel");
    EXPECT_EQ(GetStaticValue(TStaticKey::City), "");
    Type(window, "EPlace", "Kijów");
    Click(window, "BtnCancel");
    EXPECT_EQ(GetStaticValue(TStaticKey::City), "Radom");
}

TEST_F(FirmDataWindow, AColourIsStoredAtOnce)
{
    QWidget& window = OpenFirmData();
    Choose(window, "EColor01", "Czerwony");
    ExpectDialog("QColorDialog", [](QWidget& dialog) {
        static_cast<QColorDialog&>(dialog).setCurrentColor({0x12, 0x34, 0xAB});
        static_cast<QColorDialog&>(dialog).accept();
    });
    Choose(window, "EColor02", " Zdefiniuj inny kolor ...");
    EXPECT_EQ(TextOf(window, "EColor02"), "#AB3412");
    EXPECT_EQ(TextOf(window, "EColor03"), "Niebieski");
    EXPECT_EQ(LoadPrintColours()[TPrintColor::Formal], 0x0000FFu);
    EXPECT_EQ(LoadPrintColours()[TPrintColor::Payment], 0xAB3412u);
    Shot(window, "firm_4");
}

TEST_F(FirmDataWindow, TemplatesAreProposedEditedAndCarriedInAFile)
{
    const QTemporaryDir folder;
    ExpectDialog("TAFirmData", [&](QWidget& window) {
        EXPECT_EQ(FocusedName(window), "EIndexShortcut");
        ExpectFileChoice(folder.path(), "TBrowseDialog");
        Click(window, "BtnDefault");
        ExpectDialog("TAShortcutEditor", [](QWidget& editor) {
            Type(editor, "ETemplate", "/żółte/*.pdf");
            Find<QLineEdit>(editor, "ETemplate").setCursorPosition(7);
            DoubleClickRow(editor, "%agt.sy%", "VMacros");
            TypeText(editor, "-");
            Shot(editor, "template_editor");
            Press(editor, Qt::Key_Return);
        });
        Click(window, "EAgentShortcutBtn");
        Shot(window, "firm_5");
        ExpectFileChoice(folder.filePath("Shortcut.ini"));
        Click(window, "BtnSave");
        Type(window, "EAgentShortcut", "");
        ExpectFileChoice(folder.filePath("Shortcut.ini"));
        Click(window, "BtnLoad");
    });
    EditPathTemplates();
    EXPECT_EQ(LoadPathTemplate(TShortcutGroup::Contractor), "/żółte/%agt.sy%-*.pdf");
    EXPECT_EQ(LoadPathTemplate(TShortcutGroup::Document), folder.filePath("%doc.sy%/%doc.id%/"));
}

TEST_F(FirmDataWindow, AnInvoicingUserAddsAndPicksAnAccountButSeesNoFirmData)
{
    OrThrow(InsertFirmAccount({.Code = "PKO"}));
    LogInWith(TRight::Invoicing);
    ExpectRightsRefusal();
    ShowFirmData();
    ExpectDialog("TAFirmAccounts", [](QWidget& list) {
        EXPECT_EQ(ButtonCaptions(list), (QStringList{"Dodaj", "Edytuj", "Usuń", "Akceptuj"}));
        // The account asked for is gone: no row is focused until the user chooses one.
        EXPECT_EQ(FocusedLine(list), "");
        EXPECT_FALSE(IsEnabled(list, "BtnOk"));
        ExpectDialog("TAAccountEdit", [](QWidget& dialog) {
            Type(dialog, "ECode", "PKO");
            // A number short of its 26 digits is not taken.
            Type(dialog, "EAccount", "6110901014");
            EXPECT_FALSE(IsValid(dialog, "EAccount"));
            EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
            Type(dialog, "EAccount", "61109010140000071219812874");
            Type(dialog, "EBankName", "Bank Spółdzielczy w Radomiu");
            ExpectMessage("Taki symbol konta już istnieje");
            Click(dialog, "BtnOk");
            Type(dialog, "ECode", "BS");
            Shot(dialog, "account_edit");
            Click(dialog, "BtnOk");
        });
        Press(list, Qt::Key_Insert);
        Shot(list, "accounts");
        FocusRow(list, "BS");
        Press(list, Qt::Key_Return);
    });
    const TId missingId = 99;
    EXPECT_EQ(GetFirmAccountForPrint(ExecuteAccountPicker(missingId).value_or(0)).Account,
              "61109010140000071219812874");
}

} // namespace
