#include "data/dictionaries/properties.h"

#include "data/dictionaries/dictionary.h"

#include <QHash>

namespace {

constexpr auto GroupGone = "Grupa została skasowana";

const Dictionary<TagCard> TagCards(
    {
        .Table = "tagcards",
        .CodeTaken = "Taka nazwa grupy już istnieje",
        .Gone = GroupGone,
        .InUse = "Grupa zawiera nazwy właściwości",
        .UsedBy = {{"tagnames", "TagCardsId"}},
    },
    {
        {"Code", &TagCard::Code, ColumnRole::Key},
        {"UsableMask", &TagCard::UsableMask},
        {"MultiplyMask", &TagCard::MultiplyMask},
    });

const Dictionary<TagName> TagNames(
    {
        .Table = "tagnames",
        .CodeTaken = "Taka nazwa tagu już istnieje",
        .Gone = "Nazwa została skasowana",
        .Owned = {{"tagconnect", "TagNamesId"}},
    },
    {
        {"TagCardsId", &TagName::TagCardsId, ColumnRole::Key},
        {"Code", &TagName::Code, ColumnRole::Key},
        {"Info", &TagName::Info},
    });

Sql AppliesTo(TTagKind kind)
{
    return Sql("(UsableMask >> %d & 1)=1", kind);
}

TagTree LoadTree(const Sql& groupCondition, const Sql& nameCondition)
{
    QHash<TId, std::vector<TagBranch::Leaf>> names;
    for (const auto& leaf : SelectAll<TagBranch::Leaf>(
             "select Id,TagCardsId,Code,Info,count(ObjectId) from tagnames left join tagconnect on TagNamesId=Id%s"
             " group by Id order by Id",
             Where({nameCondition})))
        names[leaf.Name.TagCardsId].push_back(leaf);

    TagTree tree;
    for (const TagCard& card : TagCards.List(groupCondition))
        tree.push_back({card, names.take(card.Id)});
    return tree;
}

} // namespace

TId InsertTagCardRow(const TagCard& card)
{
    return TagCards.InsertRow(card);
}

Result<TId> InsertTagCard(const TagCard& card)
{
    return TagCards.Insert(card);
}

Result<> UpdateTagCard(const TagCard& card)
{
    return TagCards.Update(card);
}

Result<> DeleteTagCard(TId id)
{
    return TagCards.Delete(id);
}

std::optional<TagCard> LoadTagCard(TId id)
{
    return TagCards.Get(id);
}

QString GetTagCardCode(TId id)
{
    return LoadTagCard(id).value_or(TagCard{}).Code;
}

LookupList LoadTagCardLookup(TTagKind kind, bool multiple)
{
    return TagCards.Lookup(Sql("%s and (MultiplyMask >> %d & 1)=%d", AppliesTo(kind), kind, multiple), "''");
}

Result<TId> InsertTagName(const TagName& name)
{
    return LockedWrite("tagcards write, tagnames write", [&]() -> Result<TId> {
        if (!TagCards.Exists(name.TagCardsId))
            return Refuse(GroupGone);
        return TagNames.Insert(name);
    });
}

Result<> UpdateTagName(const TagName& name)
{
    return TagNames.Update(name);
}

Result<> DeleteTagName(TId id)
{
    return TagNames.Delete(id);
}

std::optional<TagName> LoadTagName(TId id)
{
    return TagNames.Get(id);
}

TagTree LoadTagTree()
{
    return LoadTree({}, {});
}

TagTree LoadTagFinderList(TTagKind kind)
{
    return LoadTree(Sql("%s and Id in (select TagCardsId from tagnames)", AppliesTo(kind)), {});
}

TagTree LoadTagConnectedList(TTagKind kind, const TDatabaseIdArray& nameIds)
{
    return LoadTree(AppliesTo(kind), Sql("Id in (%s)", nameIds));
}

std::vector<TagConnection> LoadTagConnections(TTagKind kind)
{
    return SelectAll<TagConnection>("select X.ObjectId,T.TagCardsId,T.Id from tagconnect X join tagnames T on "
                                    "T.Id=X.TagNamesId where X.Kind=%d order by X.ObjectId,T.Id",
                                    kind);
}

TDatabaseIdArray LoadObjectTags(TId objectId, TTagKind kind)
{
    return SelectAll<TId>("select TagNamesId from tagconnect where ObjectId=%d and Kind=%d order by TagNamesId",
                          objectId, kind);
}

void StoreObjectTags(TId objectId, TTagKind kind, const TDatabaseIdArray& nameIds)
{
    Execute("delete from tagconnect where ObjectId=%d and Kind=%d", objectId, kind);
    Execute("insert into tagconnect (ObjectId,Kind,TagNamesId) select %d,%d,Id from tagnames where Id in (%s)",
            objectId, kind, nameIds);
}
