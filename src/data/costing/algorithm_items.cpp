#include "data/costing/algorithm_items.h"

#include "core/sql/sql.h"

std::vector<ItemLabel> LoadAlgoritmItems(TId algoritmId)
{
    return SelectAll<ItemLabel>("select %s from %s where D.AlgoritmId=%d and %s order by %s", ItemLabelColumns(),
                                ItemTables(), std::max<TId>(algoritmId, 0), ItemKindCondition(AlgoritmItemKinds),
                                ItemCodeLevels());
}

Result<TDatabaseIdArray> AssignAlgoritmItems(TId algoritmId, const AlgoritmItemMask& mask)
{
    return LockedWrite(Sql("algoritm write,vocabulary4 write,%s", ItemReadLocks()), [&]() -> Result<TDatabaseIdArray> {
        if (!Exists("select Id from algoritm where Id=%d", algoritmId))
            return Refuse("Algorytm został skasowany");
        const auto found =
            SelectAll<TId>("select D.Id from %s where %s and %s%s order by %s", ItemTables(),
                           ItemMaskCondition(mask.Mask), ItemKindCondition(mask.Kinds & AlgoritmItemKinds),
                           SqlIf(mask.NotAssignedOnly, Sql(" and D.AlgoritmId=0")), ItemCodeLevels());
        const TDatabaseIdArray ids(found.begin(), found.end());
        if (!ids.empty())
            Execute("update vocabulary4 set AlgoritmId=%d where Id in (%s)", algoritmId, ids);
        return ids;
    });
}

Result<> RemoveAlgoritmItems(const TDatabaseIdArray& items)
{
    if (items.empty())
        return {};
    return LockedWrite("vocabulary4 write", [&]() -> Result<> {
        Execute("update vocabulary4 set AlgoritmId=0 where Id in (%s)", items);
        return {};
    });
}
