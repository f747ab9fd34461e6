#include "data/technology/operation_assignments.h"

#include "core/sql/sql.h"

#include <QSet>

namespace {

struct OwnerTable {
    Sql Table;
    Sql Column;
    Sql Owners;
    QString Gone;
};

OwnerTable TableOf(TResourceKind kind)
{
    if (kind == TResourceKind::Engine)
        return {Sql("engineoperation"), Sql("EngineId"), Sql("engine"), "Jednostka została skasowana"};
    return {Sql("employeroperation"), Sql("EmployerId"), Sql("employer"), "Pracownik został skasowany"};
}

Result<> CheckOwner(const OperationOwner& owner, const OwnerTable& table)
{
    if (owner.Id <= 0 || !Exists("select Id from %s where Id=%d", table.Owners, owner.Id))
        return Refuse(table.Gone);
    return {};
}

} // namespace

std::vector<AssignedOperation> LoadAssignedOperations(OperationOwner owner)
{
    const OwnerTable table = TableOf(owner.Kind);
    const bool machine = owner.Kind == TResourceKind::Engine;
    const Sql defaults =
        machine ? Sql("P.DefaultEngine=1,exists(select 1 from engineoperation O where O.VocabularyId=P.VocabularyId "
                      "and O.DefaultEngine=1 and O.EngineId<>P.EngineId)")
                : Sql("false,false");
    return SelectAll<AssignedOperation>(
        "select %s,%s from %s P %s where P.%s=%d and %s order by %s", ItemLabelColumns(), defaults, table.Table,
        JoinItem("P.VocabularyId"), table.Column, owner.Id, ItemKindCondition(TIndexKind::Operation), ItemCodeLevels());
}

Result<TDatabaseIdArray> AssignOperations(OperationOwner owner, const QString& mask)
{
    const OwnerTable table = TableOf(owner.Kind);
    return LockedWrite(
        Sql("%s write,%s write,%s", table.Table, table.Owners, ItemReadLocks()), [&]() -> Result<TDatabaseIdArray> {
            if (const Result<> checked = CheckOwner(owner, table); !checked)
                return Refuse(checked.error());
            const auto assigned =
                SelectAll<TId>("select VocabularyId from %s where %s=%d", table.Table, table.Column, owner.Id);
            const QSet<TId> performed(assigned.begin(), assigned.end());
            TDatabaseIdArray ids;
            std::vector<Sql> rows;
            for (const TId id :
                 SelectAll<TId>("select D.Id from %s where %s and %s order by %s", ItemTables(),
                                ItemMaskCondition(mask), ItemKindCondition(TIndexKind::Operation), ItemCodeLevels())) {
                if (performed.contains(id))
                    continue;
                ids.push_back(id);
                rows.push_back(Sql("(%d,%d)", owner.Id, id));
            }
            if (!rows.empty())
                Execute("insert into %s (%s,VocabularyId) values %s", table.Table, table.Column, Sql::Join(rows, ","));
            return ids;
        });
}

Result<> RemoveOperations(OperationOwner owner, const TDatabaseIdArray& operations)
{
    if (operations.empty())
        return {};
    const OwnerTable table = TableOf(owner.Kind);
    return LockedWrite(Sql("%s write", table.Table), [&]() -> Result<> {
        Execute("delete from %s where %s=%d and VocabularyId in (%s)", table.Table, table.Column, owner.Id, operations);
        return {};
    });
}

Result<> MakeDefaultEngine(TId engineId, const TDatabaseIdArray& operations)
{
    if (operations.empty())
        return {};
    return LockedWrite("engineoperation write", [&]() -> Result<> {
        // Only where the machine still performs the operation, so that no other loses the default for nothing.
        const auto performed =
            SelectAll<TId>("select VocabularyId from engineoperation where EngineId=%d and VocabularyId in (%s)",
                           engineId, operations);
        if (!performed.empty())
            Execute("update engineoperation set DefaultEngine=(EngineId=%d) where VocabularyId in (%s)", engineId,
                    performed);
        return {};
    });
}

Result<> ReleaseDefaultEngine(TId engineId, const TDatabaseIdArray& operations)
{
    if (operations.empty())
        return {};
    return LockedWrite("engineoperation write", [&]() -> Result<> {
        Execute("update engineoperation set DefaultEngine=0 where EngineId=%d and VocabularyId in (%s)", engineId,
                operations);
        return {};
    });
}
