// The version of a database, and its upgrade to the program's version. Failures are raised.
#pragma once

#include "data/schema/schema.h"

#include <optional>

// Nothing for an empty database. A read that fails for another reason raises: it must never pass for emptiness.
std::optional<qint64> ReadDatabaseVersion();

// Whether a database or a backup of this older version can be brought up to date.
bool IsUpgradeVersion(qint64 version);

// Runs the steps that the stored version lacks. After a failure the next call goes on from the failed step; when
// another workstation has done the work meanwhile, nothing is run.
void RunUpgradeSteps(const SchemaProgress& progress = IgnoreProgress);

// Converts the rows of an older version that already lie in current tables, and stamps the program's version: all of
// it or nothing.
void RunUpgradeProcedures(qint64 version);

QString UnknownVersionText(qint64 version);
