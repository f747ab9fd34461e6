#include "masterdata/dictionaries/vat_list.h"
#include "support/master_data.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"

#include <QAbstractButton>

#include <algorithm>

namespace {

// The captions of the window's shown push buttons, from left to right.
QStringList ButtonsLeftToRight(const QWidget& window)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->isCheckable())
            buttons << button;
    std::ranges::sort(buttons, {}, [&window](const QWidget* button) { return button->mapTo(&window, QPoint()).x(); });
    QStringList captions;
    for (const QAbstractButton* button : buttons)
        captions << button->text();
    return captions;
}

class VatRatesTest : public WindowTest {
protected:
    static QWidget& OpenList()
    {
        ShowVats();
        return ShownWindow("TAVats");
    }
};

} // namespace

TEST_F(VatRatesTest, ANewRateIsNamedAfterItsPercentageAndGetsTheFocus)
{
    QWidget& list = OpenList();
    ExpectDialog("TAVatEdit", [](QWidget& dialog) {
        EXPECT_EQ(FocusedName(dialog), "EPercent");
        Type(dialog, "EPercent", "23");
        ExpectMessage("Taka stawka już istnieje");
        Click(dialog, "BtnOk");

        Type(dialog, "EPercent", "8,5");
        EXPECT_EQ(TextOf(dialog, "ECode"), "8,5%");
        Type(dialog, "EFisCode", "h");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "EFisCode", "g");
        Shot(dialog, "vat_editor");
        Press(dialog, Qt::Key_Return);
    });
    Press(list, Qt::Key_Insert);

    EXPECT_EQ(Rows("select Percent,FisCode,Enabled from vat where Code='8,5%%'"), QStringList{"85|G|1"});
    EXPECT_EQ(ListCells(list, "Nazwa"), (Lines{"0%", "zw.", "npV.", "5%", "8%", "8,5%", "23%"}));
    EXPECT_EQ(FocusedLine(list), "8,50% | 8,5% | Tak");
}

TEST_F(VatRatesTest, AZeroRateMayHaveAnyNameThatIsNotAnotherFigure)
{
    ExpectDialog("TAVatEdit", [](QWidget& dialog) {
        EXPECT_EQ(FocusedName(dialog), "ECode");
        for (const auto& [name, valid] : {std::pair{"0,5", false}, {"5%", false}, {" ", false}, {"0%", true}}) {
            Type(dialog, "ECode", name);
            EXPECT_EQ(IsValid(dialog, "ECode"), valid) << name;
        }
        Type(dialog, "ECode", "np.");
        Click(dialog, "BtnOk");
    });
    const TId id = VatId("zw.");
    EXPECT_EQ(EditVat(id), id);
    EXPECT_EQ(GetVatCode(id), "np.");
}

TEST_F(VatRatesTest, ThePickerEditsARefusedRateInsteadOfReturningIt)
{
    Execute("update vat set Enabled=0 where Code='8%%'");
    ExpectDialog("TAVats", [](QWidget& list) {
        EXPECT_EQ(FocusedLine(list), "8,00% | 8% | Nie");
        EXPECT_TRUE(RowStyle(list, "8%").Italic);
        EXPECT_FALSE(IsEnabled(list, "BtnOk"));
        EXPECT_EQ(ButtonsLeftToRight(list), (QStringList{"Nowa", "Edytuj", "Usuń", "Akceptuj"}));
        Shot(list, "vat_picker");
        ExpectDialog("TAVatEdit", [](QWidget& dialog) {
            EXPECT_EQ(FocusedName(dialog), "EEnabled");
            Click(dialog, "EEnabled");
            Click(dialog, "BtnOk");
        });
        Press(list, Qt::Key_Return);
        Press(list, Qt::Key_Return);
    });
    const std::optional<Vat> picked = PickVat(VatId("8%"), &Vat::Enabled);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->Percent, 80);
}

TEST_F(VatRatesTest, DeletingNeedsTheEditorsRightAndSparesARateInUse)
{
    Execute("insert into othervat set AgentId=1,VocabularyId=1,VatId=%d", VatId("8%"));
    LogInWith({});
    QWidget& list = OpenList();
    FocusRow(list, "5%");
    ExpectRightsRefusal();
    Press(list, Qt::Key_Delete);

    LogInWith(VatEditRights);
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    Press(list, Qt::Key_Delete);
    FocusRow(list, "8%");
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    ExpectMessage("Stawka vat jest użyta");
    Click(list, "BtnDelete");
    EXPECT_EQ(ListCells(list, "Nazwa"), (Lines{"0%", "zw.", "npV.", "8%", "23%"}));
}
