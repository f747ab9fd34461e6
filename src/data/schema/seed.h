// A new database: its tables, its administrator and the dictionaries it starts with.
#pragma once

#include "data/schema/schema.h"

// Drops whatever the database holds. The rows are written in one transaction, so a failure, which is raised, leaves
// no version and the database still counts as empty.
void CreateDatabase(const QString& adminName, const QString& password, const SchemaProgress& progress = IgnoreProgress);

// These two are steps of the upgrade as well.
void SeedPriceLists();
void SeedPropertyCards();
