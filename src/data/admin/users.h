// The program's users: their passwords, their rights and the objects they may work with.
#pragma once

#include "core/definitions/names.h"
#include "core/definitions/rights.h"
#include "core/result.h"
#include "core/sql/statement.h"
#include "core/types.h"

#include <optional>
#include <vector>

inline constexpr auto UserGoneText = "Użytkownik został skasowany";

struct User {
    TId Id = 0;
    TId PersonId = 0;
    QString Name; // The login, fixed for life.
    QString PersonName;
    QString Phone;
    QString Signature; // Printed on offers.
    QString Info;
    TRights Rights;        // As stored: the administrator holds every right whatever this says.
    TMessageKinds MsgNeed; // The notifications the user receives.
    bool Enabled = true;
};

struct UserContact {
    QString PersonName;
    QString Phone;
};

// A warehouse, a sales symbol or a payment source as the object of a right.
struct UserArea {
    TAreaKind Kind = TAreaKind::None;
    TId Id = 0;
};

struct UserAreaRow {
    TAreaKind Kind = TAreaKind::None;
    TId Id = 0;
    QString Code;
    QString Name;
    bool Granted = false;
};

// `areas` are all the objects the user may work with; those deleted meanwhile are passed over.
Result<TId> InsertUser(const User& user, const QString& password, const std::vector<UserArea>& areas = {});
Result<> UpdateUser(const User& user, const std::optional<QString>& newPassword, const std::vector<UserArea>& areas);
Result<> SetUserPassword(TId id, const QString& password);

// The administrator takes over the user's waiting reservations.
Result<> DeleteUser(TId id);

std::optional<User> GetUser(TId id);
std::optional<UserContact> GetUserContact(TId id);
std::vector<User> LoadUserList();

// The enabled user who has this login and password; 0 when there is none.
TId FindUserByLogin(const QString& name, const QString& password);
// What the user holds now: every right for the administrator, none for a user who does not exist.
TRights GetEffectiveRights(TId userId);

bool CheckUserPassword(TId userId, const QString& password);
bool CheckAdminPassword(const QString& password);

// Grants an object. The administrator needs no grant and gets none. The caller holds "userarea write".
void InsertUserAreaRow(TId userId, TId areaId, TAreaKind kind);

// True for the administrator, and when no object is chosen (`areaId` 0).
bool CheckUserArea(TId userId, TId areaId, TAreaKind kind);

// Every object that can be granted.
std::vector<UserAreaRow> LoadUserAreas(TId userId);

// The condition on the `Id` of an object table that leaves only what the user may work with.
Sql GrantedTo(TId userId, TAreaKind kind);
