#include "support/ui/harness.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest-spi.h>

namespace {

using MessageDialog = UiTest;
using enum MsgButton;

TEST_F(MessageDialog, ShowsItsKindAndButtonsAndReturnsTheOnePressed)
{
    ExpectDialog("TMsgDialog", [](QWidget& dialog) {
        Shot(dialog, "message_question");
        EXPECT_EQ(dialog.windowTitle(), " Potwierdzenie");
        QStringList captions;
        const auto buttons = dialog.findChildren<QPushButton*>();
        for (const QPushButton* button : buttons)
            captions << button->text();
        EXPECT_EQ(captions.join(' '), "Tak Nie Rezygnuj Pomoc");

        QTest::mouseDClick(&Find(dialog, "Text"), Qt::LeftButton);
        EXPECT_EQ(QApplication::clipboard()->text(), "<b>Pierwszy</b> wiersz\r\nDrugi");

        buttons[3]->click();
        EXPECT_TRUE(dialog.isVisible());
        buttons[1]->click();
    });
    EXPECT_EQ(ShowMsgDialog("<b>Pierwszy</b> wiersz\rDrugi", MsgKind::Confirmation, {Help, Cancel, No, Yes}), No);
}

TEST_F(MessageDialog, EnterPressesTheFirstButtonWhileEscAndTheTimeOutCancel)
{
    ExpectDialog("TMsgDialog", [](QWidget& dialog) { Press(dialog, Qt::Key_Return); });
    EXPECT_TRUE(Confirm());
    ExpectDialog("TMsgDialog", [](QWidget& dialog) { Press(dialog, Qt::Key_Escape); });
    EXPECT_FALSE(AskYesNo("Dalej?"));
    ExpectDialog("TMsgDialog", [](QWidget& dialog) {
        Shot(dialog, "message_plain");
        EXPECT_EQ(dialog.windowTitle(), " Varnel");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
    });
    EXPECT_EQ(ShowMsgDialog("Gotowe", MsgKind::Plain, {Ok}, 200), Cancel);
}

TEST_F(MessageDialog, SizesItselfToItsTextAndButtons)
{
    // A button takes 83 pixels of the bar, which is 33 high; the dialog is never smaller than 200 x 73.
    const struct {
        QString Text;
        MsgKind Kind;
        std::set<MsgButton> Buttons;
        QSize Size;
    } cases[] = {
        {"Krótko", MsgKind::Information, {Ok}, {200, 73}},
        {"Krótko", MsgKind::Plain, {}, {200, 73}},
        {"Ok", MsgKind::Plain, {Yes, No, Ok, Cancel}, {332, 73}},
    };
    for (const auto& [text, kind, buttons, size] : cases) {
        ExpectDialog("TMsgDialog", [size = size](QWidget& dialog) {
            EXPECT_EQ(dialog.size(), size);
            EXPECT_EQ(Find(dialog, "LButtons").height(), 33);
            Press(dialog, Qt::Key_Escape);
        });
        ShowMsgDialog(text, kind, buttons);
    }

    // A long single line wraps into a block no wider than 156 pixels, next to the icon and its 4-pixel spacer, and the
    // dialog grows downwards.
    ExpectDialog("TMsgDialog", [](QWidget& dialog) {
        Shot(dialog, "message_block");
        const auto& text = Find<QLabel>(dialog, "Text");
        EXPECT_EQ(dialog.width(), 200);
        EXPECT_EQ(text.x(), 32 + 4);
        EXPECT_GE(dialog.height(), 6 * text.fontMetrics().height() + 33 + 8);
        EXPECT_EQ(text.alignment(), Qt::AlignCenter);
        Press(dialog, Qt::Key_Escape);
    });
    ShowInfo(QString("Wydanie nie jest możliwe z powodu braku w magazynie. ").repeated(3));
}

TEST_F(MessageDialog, LongTextsStayOnTheScreen)
{
    const std::pair<QString, QString> texts[] = {
        {"message_wrapped", QString("Wydanie nie jest możliwe z powodu braku w magazynie. ").repeated(5)},
        {"message_scrolled", QString("PZ/00001/SUR\r").repeated(200)}};
    for (const auto& [name, text] : texts) {
        ExpectDialog("TMsgDialog", [name = name](QWidget& dialog) {
            Shot(dialog, name);
            EXPECT_LT(dialog.width(), 600);
            EXPECT_LT(dialog.height(), dialog.screen()->size().height());
        });
        ShowError(text);
    }
}

TEST_F(MessageDialog, AnUnannouncedOneFailsTheTestInsteadOfHangingIt)
{
    EXPECT_NONFATAL_FAILURE(ShowWarning("Niespodzianka"), "Niespodzianka");
}

} // namespace
