#include "shell/messages/message_list.h"

#include "core/dates.h"
#include "core/session.h"
#include "data/admin/messages.h"
#include "entries/messages.h"
#include "shell/messages/message_queries.h"
#include "shell/messages/text_message.h"
#include "ui/controls.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

namespace {

// About 150 pixels: a long label of the sender is cut, and the text keeps its room.
constexpr int SenderChars = 20;

bool IsText(const ReceivedMessage& message)
{
    return message.Kind == TMessageKind::Text;
}

QString SentText(const ReceivedMessage& message)
{
    const TDay day = message.SendDate / MinutesPerDay;
    const QString time = QTime(0, 0).addSecs(int(message.SendDate % MinutesPerDay) * 60).toString("hh:mm");
    return day == Today() ? time : time + ' ' + FormatDate(day);
}

QString SenderText(const ReceivedMessage& message)
{
    return IsText(message) ? FormatUserLabel(message.SenderName, message.SenderInfo) : "System";
}

QString SubjectText(const ReceivedMessage& message)
{
    return IsText(message) ? WithLineFeeds(message.Data).replace('\n', " ¬ ") : MessageKindNames[message.Kind];
}

bool CanOpen(const ReceivedMessage& message)
{
    const auto opener = MessageOpeners.find(message.Kind);
    return IsText(message) || (opener != MessageOpeners.end() && opener->second);
}

class TAMessageReceiveList : public Window {
public:
    explicit TAMessageReceiveList(MessageListHooks hooks)
        : Window("TAMessageReceiveList", "Wiadomości ...", {520, 340}), m_hooks(std::move(hooks))
    {
        SetLayout(Column{Captioned("&Lista", VList), Buttons{BtnView, BtnDelete, Stretch{}}});
        SetFirstSize({720, 400});
        SetPopupMenu(VList, {BtnView, BtnDelete, nullptr, MnuRefresh});
        AddCommand({.Name = "MnuEnter", .Key = Qt::Key_Return, .Run = [this] { BtnView->Execute(); }});
        VList->OnActivate += [this] { BtnView->Execute(); };
        OnFirstShow += [this] { Reload(); };
        if (m_hooks.CheckMessages)
            OnClose += m_hooks.CheckMessages;
    }

    void Reload()
    {
        VList->SetRows(LoadReceivedMessages(CurrentUserId));
        if (m_hooks.SetMessageBlink)
            m_hooks.SetMessageBlink(!VList->IsEmpty());
    }

private:
    bool CanView() const
    {
        const std::vector<int> selected = VList->SelectedIndexes();
        return selected.size() == 1 && CanOpen(VList->At(selected.front()));
    }

    // An opener that throws leaves the message in the list.
    void View()
    {
        const ReceivedMessage message = VList->SelectedRows().front();
        if (IsText(message))
            ShowMessageText(message.SenderId, SenderText(message), message.Data);
        else
            MessageOpeners.at(message.Kind)(message.Data);
        Remove({message.Id});
    }

    void DeleteSelected()
    {
        // A poll may reload the list while the question is up.
        const TDatabaseIdArray ids = VList->SelectedIds();
        if (Confirm())
            Remove(ids);
    }

    void Remove(const TDatabaseIdArray& ids)
    {
        for (const TId id : ids)
            DeleteReceivedMessage(id, CurrentUserId);
        Reload();
        VList->setFocus();
    }

    MessageListHooks m_hooks;
    ListView<ReceivedMessage>* VList = Remember(new ListView<ReceivedMessage>(
        "VList",
        {Col::Code("Z dnia", SentText).SortBy(&ReceivedMessage::SendDate, &ReceivedMessage::Id),
         Col::Text("Od", SenderText).Width(SenderChars), Col::Text("Treść", SubjectText)},
        {.MultiSelect = true, .Descending = true}));
    Command* BtnView = AddCommand({.Name = "BtnView",
                                   .Caption = "Pokaż",
                                   .Key = Qt::Key_Space,
                                   .Icon = Icon::Show,
                                   .Enabled = [this] { return CanView(); },
                                   .Run = [this] { View(); }});
    Command* BtnDelete = AddCommand({.Name = "BtnDelete",
                                     .Caption = "Usuń",
                                     .Key = Qt::Key_Delete,
                                     .Icon = Icon::Delete,
                                     .Enabled = [this] { return !VList->SelectedIndexes().empty(); },
                                     .Run = [this] { DeleteSelected(); }});
    Command* MnuRefresh = AddCommand(
        {.Name = "MnuRefresh", .Caption = "Odśwież", .Key = Qt::Key_F5, .Icon = Icon::Refresh, .Run = [this] {
             Reload();
         }});
};

} // namespace

void ShowReceivedMessages(const MessageListHooks& hooks)
{
    ShowSingle<TAMessageReceiveList>(hooks);
}

bool ReloadReceivedMessages()
{
    auto* list = FindSingle<TAMessageReceiveList>();
    if (list)
        list->Reload();
    return list != nullptr;
}
