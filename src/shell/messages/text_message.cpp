#include "shell/messages/text_message.h"

#include "core/session.h"
#include "data/admin/messages.h"
#include "shell/messages/message_queries.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

namespace {

constexpr QSize MessageSize{460, 280};

class TAMessageTextShow : public Window {
public:
    TAMessageTextShow(TId senderId, const QString& sender, const QString& text)
        : Window("TAMessageTextShow", "Wiadomość ...", MessageSize)
    {
        auto* EText = new Memo("EText", {.Value = text, .ReadOnly = true});
        EText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        Command* BtnCopy =
            AddCommand({.Name = "BtnCopy", .Caption = "Kopiuj", .Key = Qt::Key_F8, .Icon = Icon::Copy, .Run = [text] {
                            QApplication::clipboard()->setText(WithLineFeeds(text));
                        }});
        Command* BtnSend = AddCommand({.Name = "BtnSend",
                                       .Caption = "Odpowiedz",
                                       .Key = Qt::Key_Return,
                                       .Icon = Icon::Reply,
                                       .Run = [this, senderId] {
                                           ExecuteMessageTextSend(senderId);
                                           accept();
                                       }});
        SetLayout(Column{
            Captioned("&Od użytkownika", new TextEdit("EUser", {.Value = sender, .ReadOnly = true})),
            Captioned("&Wiadomość", EText).Grow(),
            Buttons{BtnCopy, Stretch{}, BtnSend, AddCancelCommand("Zamknij")},
        });
        FocusControl(BtnSend->Button());
    }
};

class TAMessageTextSend : public Window {
public:
    TAMessageTextSend(TId recipientId, const QString& text)
        : Window("TAMessageTextSend", "Wyślij wiadomość ...", MessageSize)
    {
        EUser->SelectById(recipientId);
        EText->SetValue(text);
        const FormItem recipient =
            Captioned("&Do użytkownika", EUser).Valid([this] { return BtnAll->Value() || EUser->Value() != 0; });
        EnableWhen(static_cast<TGroupCaption*>(recipient.Widget())->Label(), [this] { return !BtnAll->Value(); });
        SetLayout(Column{
            Row{recipient, BtnAll},
            Captioned("&Wiadomość", EText).Valid([this] { return !EText->Value().isEmpty(); }).Grow(),
            Buttons{CInfo, Stretch{}, BtnOk, AddCancelCommand("Zamknij")},
        });
        EUser->OnChange += [this] {
            if (EUser->Value() != 0)
                BtnAll->SetValue(false);
        };
        for (Event<>* change : {&EUser->OnChange, &BtnAll->OnChange, &EText->OnChange})
            *change += [this] { CInfo->clear(); };
        if (EUser->Value() != 0)
            FocusControl(EText);
    }

private:
    void Send()
    {
        if (BtnAll->Value())
            return SendToAll();
        SendTextMessage(CurrentUserId, EUser->Value(), EText->Value());
        EText->selectAll();
        EText->setFocus();
        CInfo->SetValue("Wiadomość została wysłana");
    }

    void SendToAll()
    {
        TDatabaseIdArray recipients;
        for (const LookupItem& user : LoadTextRecipients())
            recipients.push_back(user.Id);
        SendTextMessageToMany(CurrentUserId, recipients, EText->Value());
        accept();
    }

    TAutoAdjust* EUser = new TAutoAdjust("EUser", {.Load = [] { return SortList(LoadTextRecipients()); }});
    TCheckBox* BtnAll = new TCheckBox("BtnAll", "Do wszystkich");
    Memo* EText = new Memo("EText");
    TLabel* CInfo = new TLabel("CInfo", {}, LabelStyle::Bold);
    Command* BtnOk = AddCommand({.Name = "BtnOk",
                                 .Caption = "Wyślij",
                                 .Key = Qt::CTRL | Qt::Key_Return,
                                 .Icon = Icon::Send,
                                 .Enabled = [this] { return AllCaptionsValid(this); },
                                 .Run = [this] { Send(); }});
};

} // namespace

void ShowMessageText(TId senderId, const QString& sender, const QString& text)
{
    RunModal<TAMessageTextShow>(senderId, sender, text);
}

void ExecuteMessageTextSend(TId recipientId, const QString& text)
{
    RunModal<TAMessageTextSend>(recipientId, text);
}
