#include "shell/messages/message_queries.h"

#include "core/session.h"
#include "core/sql/sql.h"
#include "data/admin/messages.h"

std::vector<ReceivedMessage> LoadReceivedMessages(TId userId)
{
    return SelectAll<ReceivedMessage>(
        "select M.Id,M.UserId,M.SendDate,M.Kind,U.Name,U.Info,M.Data from messagesend S "
        "join message M on M.Id=S.MessageId left join user U on U.Id=M.UserId where S.UserId=%d order by M.Id desc",
        userId);
}

LookupList LoadTextRecipients()
{
    LookupList users =
        SelectAll<LookupItem>("select Id,Name,Info from user where Enabled=1 and (MsgNeed >> %d & 1)=1 or Id=%d",
                              TMessageKind::Text, AdministratorId);
    for (LookupItem& user : users)
        user.Short = FormatUserLabel(user.Short, user.Long);
    return users;
}
