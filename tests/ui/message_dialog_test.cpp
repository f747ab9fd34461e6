#include "support/ui/harness.h"

#include <QApplication>
#include <QClipboard>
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
