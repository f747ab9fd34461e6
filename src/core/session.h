// Who works at this workstation, and on which database. Set by the connection dialog and the login.
#pragma once

#include "core/types.h"

// The user who holds every right and every object right.
inline constexpr TId AdministratorId = 1;

inline TId CurrentUserId = 0; // 0 while nobody is logged in
inline QString CurrentUserName;
inline QString CurrentServer;
inline QString CurrentDbUser;
inline QString CurrentDatabase;
