// What follows every connection: the database is accepted, upgraded, created or refused.
#pragma once

enum class VersionVerdict {
    Accepted,       // go on to the login
    Created,        // the administrator, whose name is in CurrentUserName, is to be logged in at once
    Refused,        // back to the connection dialog
    CreationFailed, // the program ends
};

// Talks to the user itself, and never raises.
VersionVerdict CheckDatabaseVersion();

// Ends a message about a database or a backup of a later program.
inline constexpr char InstallNewVersionText[] = "\rZainstaluj nową wersję programu dostępną na: stronie producenta";
