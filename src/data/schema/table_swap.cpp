#include "data/schema/table_swap.h"

#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/schema/schema.h"
#include "data/schema/structure_lock.h"

#include <QSet>

namespace {

QSet<QString> ExistingTables()
{
    const auto names = SelectAll<QString>("show tables");
    return {names.begin(), names.end()};
}

// A damaged database may lack some of its tables, and is the very one that needs a restore.
void Swap(const QString& incomingPrefix, const QString& outgoingPrefix)
{
    const QSet<QString> existing = ExistingTables();
    std::vector<Sql> moves;
    for (const SchemaTable& table : SchemaTables()) {
        if (existing.contains(table.Name))
            moves.push_back(Sql("%s to %s", TableName(table), TableName(table, outgoingPrefix)));
        if (existing.contains(incomingPrefix + table.Name))
            moves.push_back(Sql("%s to %s", TableName(table, incomingPrefix), TableName(table)));
    }
    Execute("rename table %s", Sql::Join(moves, ","));
}

} // namespace

void SwapInStagedTables()
{
    DropAllTables(ReplacedPrefix);
    Swap(StagedPrefix, ReplacedPrefix);
}

void SwapBackReplacedTables()
{
    Swap(ReplacedPrefix, StagedPrefix);
}

void UndoInterruptedSwap()
{
    const QString replacedState = ReplacedPrefix + QString("state");
    if (!ExistingTables().contains(replacedState))
        return;
    const qint64 replacedVersion =
        SelectValue("select Value from %s where Id=%d and Sub=%d", Sql::Trusted(replacedState), StateKeys::Version.Id,
                    StateKeys::Version.Sub);
    if (replacedVersion <= GetStateValue(StateKeys::Version).value_or(0))
        return;
    SwapBackReplacedTables();
    DropAllTables(StagedPrefix);
}

void DropLeftoverTables()
{
    if (!Exists("select 1 from information_schema.tables where table_schema=database() and"
                " (table_name like '%s%%' or table_name like '%s%%')",
                EscapeLikePattern(ReplacedPrefix), EscapeLikePattern(StagedPrefix)))
        return;
    const StructureLock lock(StructureLock::IfFree{});
    if (!lock.Held())
        return;
    UndoInterruptedSwap();
    // They only take room, so a failure is left for the next start.
    try {
        DropAllTables(ReplacedPrefix);
        DropAllTables(StagedPrefix);
    } catch (const EQuery&) {
    }
}
