// Creates the tables that the structure describes.
#pragma once

#include "core/sql/statement.h"
#include "data/schema/structure.h"

#include <functional>

// Told how far a long operation on the whole database has come. It may repaint, but must not run the event loop.
using SchemaProgress = std::function<void(qint64 done, qint64 total)>;
inline void IgnoreProgress(qint64, qint64) {}

// What follows the engine in every "create table".
inline constexpr char TableCharacterSet[] = " default charset=cp1250 collate=cp1250_polish_ci";

// A prefix names a second set of tables beside the live one, whose prefix is empty.
Sql TableName(const SchemaTable& table, const QString& prefix = {});
// Where an upgrade keeps the step it has come to, while it is unfinished.
inline constexpr char UpgradeProgressTable[] = "upgradeprogress";
Sql ColumnList(const SchemaTable& table);

// A table's keys other than the primary one are quicker built over all its rows at once than kept up row by row.
enum class SecondaryKeys { WithTable, AddedLater };
void CreateTable(const SchemaTable& table, const QString& prefix, SecondaryKeys secondaryKeys);
void AddSecondaryKeys(const SchemaTable& table, const QString& prefix);

// Drops the tables that exist, with all their rows, and creates them empty. Raises when a statement fails.
void CreateAllTables(const QString& prefix = {}, const SchemaProgress& progress = IgnoreProgress);
void DropAllTables(const QString& prefix);

// Gives an upgraded database the indexes that exist only for speed; new tables are created with them.
void AddMissingIndexes();
