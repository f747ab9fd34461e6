// The account that the "domyślne" buttons of the database creation and of the login fill in.
#pragma once

#include "ui/settings.h"

inline constexpr char DefaultAdminName[] = "Administrator";

inline QString DefaultAdminPassword()
{
    return Settings("DefaultLogin").Text("Password");
}
