#include "data/items/catalogue.h"

#include "core/sql/sql.h"
#include "data/items/item_sql.h"

namespace {

// The columns of a CatalogueGroup, for the groups of one level under the alias G.
Sql SelectGroups(int level)
{
    if (level == 1)
        return Sql("select 1,G.Id,G.WordType,G.Code,G.Name,G.WordType,'' from vocabulary1 G");
    if (level == 2)
        return Sql("select 2,G.Id,G.Parent,G.Code,G.Name,A.WordType,concat(A.Code,'-') from vocabulary2 G"
                   " join vocabulary1 A on A.Id=G.Parent");
    return Sql("select 3,G.Id,G.Parent,G.Code,G.Name,A.WordType,concat(A.Code,'-',B.Code,'-') from vocabulary3 G"
               " join vocabulary2 B on B.Id=G.Parent join vocabulary1 A on A.Id=B.Parent");
}

CatalogueGroup KindGroup(TIndexKind kind)
{
    return {.Key = {0, static_cast<TId>(kind)}, .Name = DefIndexTable[kind].Name, .Kind = kind};
}

bool NodeExists(CatalogueKey key)
{
    return Exists("select Id from vocabulary%d where Id=%d", key.Level, key.Id);
}

} // namespace

std::vector<CatalogueGroup> LoadCatalogueGroups()
{
    std::vector<CatalogueGroup> groups;
    for (const TIndexKind kind : DefIndexTable.Codes())
        groups.push_back(KindGroup(kind));
    for (int level = 1; level < ItemLevel; ++level)
        std::ranges::move(SelectAll<CatalogueGroup>(SelectGroups(level)), std::back_inserter(groups));
    return groups;
}

std::vector<CatalogueItem> LoadCatalogueItems()
{
    return SelectAll<CatalogueItem>("select D.Id,%s,D.Name,A.WordType,D.UnitId,D.CatNumber from %s", ItemCodeColumn(),
                                    ItemTables());
}

std::optional<CatalogueGroup> GetCatalogueGroup(CatalogueKey key)
{
    if (key.Level == 0)
        return KindGroup(static_cast<TIndexKind>(key.Id));
    return SelectOne<CatalogueGroup>("%s where G.Id=%d", SelectGroups(key.Level), key.Id);
}

Result<> CheckNewSymbol(CatalogueKey parent, const QString& code)
{
    // The codes of level 1 are unique across all kinds.
    const bool hasParentRow = parent.Level > 0;
    if (hasParentRow && !NodeExists(parent))
        return Refuse("Nadrzedny symbol zostal skasowany");
    if (Exists("select Id from vocabulary%d where Code='%s'%s", parent.Level + 1, code,
               SqlIf(hasParentRow, Sql(" and Parent=%d", parent.Id))))
        return Refuse("Taki symbol już istnieje");
    return {};
}

Result<TId> InsertCatalogueGroup(const CatalogueGroup& group)
{
    const int level = group.Key.Level;
    const Sql locks = SqlIf(level > 1, Sql("vocabulary%d write,", level - 1)) + Sql("vocabulary%d write", level);
    return LockedWrite(locks, [&]() -> Result<TId> {
        OrThrow(CheckNewSymbol({level - 1, group.Parent}, group.Code));
        return Insert("insert into vocabulary%d set %s=%d,Code='%s',Name='%s'", level,
                      level > 1 ? Sql("Parent") : Sql("WordType"), group.Parent, group.Code, group.Name);
    });
}

Result<> RenameCatalogueGroup(CatalogueKey key, const QString& name)
{
    return LockedWrite(Sql("vocabulary%d write", key.Level), [&]() -> Result<> {
        if (!NodeExists(key))
            return Refuse(SymbolDeletedText);
        Execute("update vocabulary%d set Name='%s' where Id=%d", key.Level, name, key.Id);
        return {};
    });
}
