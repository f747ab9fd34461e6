#include "core/dates.h"
#include "core/session.h"
#include "data/admin/messages.h"
#include "entries/messages.h"
#include "shell/messages/message_list.h"
#include "shell/messages/text_message.h"
#include "support/master_data.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTreeView>

namespace {

class MessageWindows : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        SetClock(QDateTime({2026, 3, 10}, {9, 5}));
        Jan = AddRecipient("jan", TMessageKind::Text);
    }

    void TearDown() override
    {
        MessageOpeners = m_openers;
        SetClock({});
        WindowTest::TearDown();
    }

    QWidget& ReceiveAsJan()
    {
        CurrentUserId = Jan;
        ShowReceivedMessages({.SetMessageBlink = [this](bool on) { Blinks = on; }});
        return ShownWindow("TAMessageReceiveList");
    }

    TId Jan = 0;
    bool Blinks = false;

private:
    decltype(MessageOpeners) m_openers = std::exchange(MessageOpeners, {});
};

TEST_F(MessageWindows, ATextArrivesLetterForLetterAndIsAnswered)
{
    const QString text = R"(O'Neil\x)";
    ExpectDialog("TAMessageTextSend", [&](QWidget& dialog) {
        Type(dialog, "EText", text);
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        ChooseEntry(dialog, "EUser", "jan");
        Press(dialog, Qt::CTRL | Qt::Key_Return);
        EXPECT_EQ(TextOf(dialog, "CInfo"), "Wiadomość została wysłana");
        Shot(dialog, "message_send");
    });
    ExecuteMessageTextSend();

    QWidget& list = ReceiveAsJan();
    EXPECT_EQ(ListCells(list, "Treść"), Lines{text.toStdString()});
    EXPECT_TRUE(Blinks);
    ExpectDialog("TAMessageTextShow", [&](QWidget& shown) {
        EXPECT_EQ(TextOf(shown, "EText"), text);
        EXPECT_TRUE(Find<QPlainTextEdit>(shown, "EText").verticalScrollBar()->isVisible()) << "even for one line";
        Shot(shown, "message_show");
        ExpectDialog("TAMessageTextSend", [](QWidget& reply) {
            TypeText(reply, "Dobrze");
            Click(reply, "BtnOk");
        });
        Press(shown, Qt::Key_Return);
    });
    Press(list, Qt::Key_Return);
    EXPECT_FALSE(Blinks);
    EXPECT_EQ(Rows("select M.UserId=%d,S.UserId,Data from message M join messagesend S on MessageId=Id", Jan),
              QStringList{"1|1|Dobrze"});
}

TEST_F(MessageWindows, EverybodyMeansThoseWhoAcceptTextsAndTheAdministrator)
{
    AddRecipient("ola", TMessageKind::PZ);
    Execute("update user set Enabled=0 where Id=%d", AddRecipient("ewa", TMessageKind::Text));
    Execute("update user set MsgNeed=0 where Id=1");
    ExpectDialog("TAMessageTextSend", [](QWidget& dialog) {
        Click(dialog, "BtnAll");
        Click(dialog, "BtnOk");
        EXPECT_FALSE(dialog.isVisible());
    });
    ExecuteMessageTextSend(0, "Zebranie");
    EXPECT_EQ(SelectAll<TId>("select UserId from messagesend order by 1"), (TDatabaseIdArray{1, Jan}));
}

TEST_F(MessageWindows, ANotificationGoesOnlyOnceItHasOpened)
{
    Execute("update user set Name='admin', Info='Szef / biuro' where Id=1");
    SendTextMessage(AdministratorId, Jan, "raz\r\ndwa\rtrzy");
    SendMessage(AdministratorId, {Jan}, TMessageKind(40), {});
    SetClock(QDateTime({2026, 3, 11}, {7, 0}));
    QWidget& list = ReceiveAsJan();
    EXPECT_FALSE(IsEnabled(list, "BtnView"));
    SendMessage(AdministratorId, {Jan}, TMessageKind::PZ, "17");
    EXPECT_TRUE(ReloadReceivedMessages());
    EXPECT_EQ(ListCells(list, "Z dnia"), (Lines{"07:00", "09:05 2026-03-10", "09:05 2026-03-10"}));
    EXPECT_EQ(ListCells(list, "Treść"), (Lines{"Dok. PZ - Przychód zewnętrzny", "", "raz ¬ dwa ¬ trzy"}));
    // A text is from its sender, a notification from the system, whoever sent it.
    EXPECT_EQ(ListCells(list, "Od"), (Lines{"System", "System", "Szef (admin)"}));
    Shot(list, "message_list");

    MessageOpeners[TMessageKind::PZ] = [](const QString& data) { throw Error("Brak dokumentu " + data); };
    ExpectMessage("Brak dokumentu 17");
    DoubleClickRow(list, "07:00");
    EXPECT_EQ(ListLines(list).size(), 3u);
    MessageOpeners[TMessageKind::PZ] = [](const QString&) {};
    Press(list, Qt::Key_Space);
    EXPECT_EQ(ListLines(list).size(), 2u);

    // A long label of the sender is cut rather than pushing the text out of sight.
    Execute("update user set Info=repeat('Kierownik działu zaopatrzenia ', 3) where Id=1");
    Press(list, Qt::Key_F5);
    const auto& rows = Find<QTreeView>(list, "VList");
    EXPECT_NEAR(rows.columnWidth(1), 150, 15);
    EXPECT_GE(rows.columnWidth(2), 300);

    SelectRows(list, {"raz", "System"});
    EXPECT_FALSE(IsEnabled(list, "BtnView"));
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    Press(list, Qt::Key_Delete);
    EXPECT_FALSE(HasReceivedMessages(Jan));
}

} // namespace
