// Connections to the firm's database, and the ones that this workstation remembers.
#pragma once

#include "core/sql/engine.h"

#include <vector>

struct ConnectionProfile {
    QString Name;
    QString Server;
    QString User;
    QString Password;
    QString Database;
};

using ConnectionProfiles = std::vector<ConnectionProfile>;
using Connection = std::unique_ptr<TMySqlEngine>;

// A refusal holds the client's error number and text. Raises an Error when the client library is missing.
Result<Connection> OpenConnection(const ConnectionProfile& profile);
// Makes it the workstation's connection, in place of the one before; null leaves the workstation without one.
void UseConnection(Connection connection);

// What the connection dialog last held; at first the demonstration profile.
ConnectionProfile LoadLastConnection();
void StoreLastConnection(const ConnectionProfile& profile);

// The list of profiles begins with the built-in ones, which are never stored. The saved ones follow, newest first.
inline constexpr int BuiltInProfileCount = 2;
ConnectionProfiles LoadProfiles();
void StoreProfiles(const ConnectionProfiles& profiles);
// The profile replaces a saved one of its name. In a full list the last but one gives way.
ConnectionProfiles WithProfileSaved(ConnectionProfiles profiles, const ConnectionProfile& profile);
