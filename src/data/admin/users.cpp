#include "data/admin/users.h"

#include "core/session.h"
#include "data/admin/messages.h"
#include "data/dictionaries/dictionary.h"

namespace {

const Dictionary<User> Users(
    {
        .Table = "user",
        .CodeTaken = "Taki użytkownik już istnieje",
        .Gone = UserGoneText,
        .InUse = "Użytkownik jest przypisany do dokumentów",
        .UsedBy = {{"document", "UserId"}},
        .Owned = {{"userarea", "UserId"}},
    },
    {
        {"PersonId", &User::PersonId},
        {"Name", &User::Name, ColumnRole::Key},
        {"PersonName", &User::PersonName},
        {"Phone", &User::Phone},
        {"Signature", &User::Signature},
        {"Info", &User::Info},
        {"Rights", &User::Rights},
        {"MsgNeed", &User::MsgNeed},
        {"Enabled", &User::Enabled},
    });

struct AreaTable {
    TAreaKind Kind;
    Sql Table;
    Sql NameColumn;
};

const AreaTable AreaTables[] = {
    {TAreaKind::Warehouse, Sql("stock"), Sql("Name")},
    {TAreaKind::InvoiceCode, Sql("invoicecode"), Sql("Name")},
    {TAreaKind::PaymentSource, Sql("paymentcode"), Sql("Info")},
};

const Sql UserLocks("user write, userarea write, stock write, invoicecode write, paymentcode write");

Sql PasswordAssignment(const QString& password)
{
    return Sql("Passwd=password('%s')", password);
}

Sql StoredGrants(TId userId, TAreaKind kind)
{
    return Sql("select AreaId from userarea where UserId=%d and Kind=%d", userId, kind);
}

void StoreUserAreas(TId userId, const std::vector<UserArea>& areas)
{
    Execute("delete from userarea where UserId=%d", userId);
    if (userId == AdministratorId)
        return;
    for (const AreaTable& objects : AreaTables) {
        TDatabaseIdArray ids;
        for (const UserArea& area : areas) {
            if (area.Kind == objects.Kind)
                ids.push_back(area.Id);
        }
        Execute("insert into userarea (UserId,Kind,AreaId) select %d,%d,Id from %s where Id in (%s)", userId,
                objects.Kind, objects.Table, ids);
    }
}

Sql HasPassword(const QString& password)
{
    return Sql("(Passwd=password('%s') or Passwd=old_password('%0:s'))", password);
}

} // namespace

Result<TId> InsertUser(const User& user, const QString& password, const std::vector<UserArea>& areas)
{
    return LockedWrite(UserLocks, [&]() -> Result<TId> {
        const TId id = OrThrow(Users.Insert(user, PasswordAssignment(password)));
        StoreUserAreas(id, areas);
        return id;
    });
}

Result<> UpdateUser(const User& user, const std::optional<QString>& newPassword, const std::vector<UserArea>& areas)
{
    return LockedWrite(UserLocks, [&]() -> Result<> {
        OrThrow(Users.Update(user));
        if (newPassword)
            OrThrow(SetUserPassword(user.Id, *newPassword));
        StoreUserAreas(user.Id, areas);
        return {};
    });
}

Result<> SetUserPassword(TId id, const QString& password)
{
    if (!GetUser(id))
        return Refuse(UserGoneText);
    Execute("update user set %s where Id=%d", PasswordAssignment(password), id);
    return {};
}

Result<> DeleteUser(TId id)
{
    if (id == AdministratorId)
        return Refuse("Nie można usunąć administratora");

    const Sql locks(
        "user write, message write, messagesend write, reservationwait write, document write, userarea write");
    return LockedWrite(locks, [&]() -> Result<> {
        OrThrow(Users.Delete(id));
        DeleteReceivedMessages(id);
        Execute("update reservationwait set UserId=%d where UserId=%d", AdministratorId, id);
        return {};
    });
}

std::optional<User> GetUser(TId id)
{
    return Users.Get(id);
}

std::optional<UserContact> GetUserContact(TId id)
{
    return SelectOne<UserContact>("select PersonName,Phone from user where Id=%d", id);
}

std::vector<User> LoadUserList()
{
    return Users.List();
}

TId FindUserByLogin(const QString& name, const QString& password)
{
    return SelectValue<TId>("select Id from user where Name='%s' and Enabled=1 and %s", name, HasPassword(password));
}

TRights GetEffectiveRights(TId userId)
{
    if (userId == AdministratorId)
        return TRights::FromMask(~quint64{0});
    return GetUser(userId).value_or(User{}).Rights;
}

bool CheckUserPassword(TId userId, const QString& password)
{
    return Exists("select Id from user where Id=%d and %s", userId, HasPassword(password));
}

bool CheckAdminPassword(const QString& password)
{
    return CheckUserPassword(AdministratorId, password);
}

void InsertUserAreaRow(TId userId, TId areaId, TAreaKind kind)
{
    if (userId != AdministratorId)
        Execute("replace into userarea set UserId=%d,AreaId=%d,Kind=%d", userId, areaId, kind);
}

bool CheckUserArea(TId userId, TId areaId, TAreaKind kind)
{
    return userId == AdministratorId || areaId <= 0 || Exists("%s and AreaId=%d", StoredGrants(userId, kind), areaId);
}

std::vector<UserAreaRow> LoadUserAreas(TId userId)
{
    std::vector<Sql> selects;
    for (const AreaTable& objects : AreaTables)
        selects.push_back(Sql("select %d,Id,Code,%s,Id in (%s) from %s", objects.Kind, objects.NameColumn,
                              StoredGrants(userId, objects.Kind), objects.Table));
    return SelectAll<UserAreaRow>("%s order by 1,Code", Sql::Join(selects, " union all "));
}

Sql GrantedTo(TId userId, TAreaKind kind)
{
    return userId == AdministratorId ? Sql("true") : Sql("Id in (%s)", StoredGrants(userId, kind));
}
