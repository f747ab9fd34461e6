#include "data/admin/messages.h"

#include "core/dates.h"
#include "core/session.h"
#include "core/sql/bulk.h"
#include "core/texts.h"

#include <map>
#include <set>

namespace {

const std::map<TDocType, TMessageKind> DocumentMessageKinds = {
    {TDocType::PZ, TMessageKind::PZ},         {TDocType::WZZ, TMessageKind::WZZ},
    {TDocType::WZ, TMessageKind::WZ},         {TDocType::PZZ, TMessageKind::PZZ},
    {TDocType::RW, TMessageKind::RW},         {TDocType::PO, TMessageKind::PO},
    {TDocType::PK, TMessageKind::PK},         {TDocType::MW, TMessageKind::MW},
    {TDocType::MP, TMessageKind::MP},         {TDocType::PP, TMessageKind::PP},
    {TDocType::PW, TMessageKind::PW},         {TDocType::PPN, TMessageKind::PPN},
    {TDocType::MMPlus, TMessageKind::MMPlus}, {TDocType::MMMinus, TMessageKind::MMMinus},
    {TDocType::RWD, TMessageKind::RWD},       {TDocType::PWR, TMessageKind::PWR},
    {TDocType::PB, TMessageKind::PB},         {TDocType::SU, TMessageKind::SU},
    {TDocType::RPN, TMessageKind::RPN},       {TDocType::ZU, TMessageKind::ZU},
    {TDocType::RZ, TMessageKind::RZ},         {TDocType::ZPP, TMessageKind::ZPP},
    {TDocType::ZPW, TMessageKind::ZPW},
};

qint64 CurrentMinute()
{
    const QDateTime now = Now();
    return ToDay(now.date()) * MinutesPerDay + now.time().hour() * 60 + now.time().minute();
}

// The recipient goes first: of two who finish at the same moment, at least one then finds the message abandoned.
void DeleteReceived(const TDatabaseIdArray& messageIds, TId userId)
{
    Execute("delete from messagesend where MessageId in (%s) and UserId=%d", messageIds, userId);
    Execute(
        "delete from message where Id in (%s) and not exists (select 1 from messagesend where MessageId=message.Id)",
        messageIds);
}

} // namespace

void SendMessage(TId senderId, const TDatabaseIdArray& recipients, TMessageKind kind, const QString& data)
{
    if (recipients.empty())
        return;
    OrThrow(LockedWrite(Sql(), [&]() -> Result<> {
        const TId id = Insert("insert into message set UserId=%d,SendDate=%d,Kind=%d,Data='%s'", senderId,
                              CurrentMinute(), kind, data);
        InsertRows(Sql("messagesend (MessageId,UserId)"), std::set(recipients.begin(), recipients.end()),
                   [&](TId recipient) { return Sql("%d,%d", id, recipient); });
        return {};
    }));
}

void SendTextMessage(TId senderId, TId recipientId, const QString& text)
{
    SendTextMessageToMany(senderId, {recipientId}, text);
}

void SendTextMessageToMany(TId senderId, const TDatabaseIdArray& recipients, const QString& text)
{
    SendMessage(senderId, recipients, TMessageKind::Text, text);
}

TDatabaseIdArray FindMessageRecipients(TMessageKind kind)
{
    return SelectAll<TId>("select Id from user where Enabled=1 and (MsgNeed >> %d & 1)=1 order by Id", kind);
}

void NotifyUsers(TMessageKind kind, const QString& text)
{
    SendMessage(AdministratorId, FindMessageRecipients(kind), kind, text);
}

void NotifyUsersOfRecord(TMessageKind kind, TId id)
{
    NotifyUsers(kind, QString::number(id));
}

void NotifyUsersOfIds(TMessageKind kind, const TDatabaseIdArray& ids)
{
    NotifyUsers(kind, IdArrayToText(ids));
}

std::optional<TMessageKind> DocumentMessageKind(TDocType docType)
{
    const auto found = DocumentMessageKinds.find(docType);
    return found != DocumentMessageKinds.end() ? std::optional(found->second) : std::nullopt;
}

void NotifyDocument(TDocType docType, TId documentId)
{
    if (const auto kind = DocumentMessageKind(docType))
        NotifyUsersOfRecord(*kind, documentId);
}

void DeleteReceivedMessage(TId messageId, TId userId)
{
    DeleteReceived({messageId}, userId);
}

void DeleteReceivedMessages(TId userId)
{
    DeleteReceived(SelectAll<TId>("select MessageId from messagesend where UserId=%d", userId), userId);
}

bool HasReceivedMessages(TId userId)
{
    return Exists("select MessageId from messagesend where UserId=%d", userId);
}

QString FormatUserLabel(const QString& name, const QString& info)
{
    const QString label = info.section('/', 0, 0).trimmed();
    return label.isEmpty() ? name : label + " (" + name + ')';
}
