// What must hold in the stock ledger after any document: the restore checks a backup by it before the backup replaces
// the live tables, and the tests check it after every document they register.
#pragma once

#include <QStringList>

#include <functional>

// Each broken rule, in Polish, with the ids of the rows that break it. Empty when the ledger is sound. The prefix
// names a second set of tables (data/schema/table_swap.h); the live tables have none. The rules take a few statements,
// each of some seconds over a million rows, and `progress` is told after each statement.
QStringList LedgerViolations(const QString& tablePrefix = {},
                             const std::function<void(qint64 done, qint64 total)>& progress = {});
