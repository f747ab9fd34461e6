// A small furniture workshop with three months of work behind it, written through the data layer.
#pragma once

#include <QString>

inline const QString SampleUser = "Administrator";
inline const QString SamplePassword = "warsztat";

// The users of the roles, who log in with the administrator's password, and what each of them does.
struct SampleLogin {
    const char* Login;
    const char* Role;
};
inline constexpr SampleLogin SampleRoleLogins[] = {
    {"tomasz", "storekeeper"},
    {"marta", "salesperson"},
    {"piotr", "foreman"},
    {"ewa", "bookkeeper"},
};
// The PIN of every production worker, which the shift terminal and the worker panel ask for.
inline constexpr auto SampleWorkerPin = "1234";

// Replaces whatever the database holds. The working date ends at today.
void CreateSampleFirm();
