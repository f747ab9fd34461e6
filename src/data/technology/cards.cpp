#include "data/technology/cards.h"

#include "core/sql/sql.h"

namespace {

std::optional<Limit> SelectLimit(const Sql& condition)
{
    return SelectOne<Limit>("select Id,VocabularyId,Template,Count from limits where %s order by Id", condition);
}

Sql InLineOrder()
{
    return Sql("order by limitcontent.ParentId,limitcontent.Weight,limitcontent.Id");
}

} // namespace

bool LimitExists(TId limitId)
{
    return GetLimit(limitId).has_value();
}

std::optional<Limit> GetLimit(TId limitId)
{
    return SelectLimit(Sql("Id=%d", limitId));
}

std::optional<qint64> GetLimitCount(TId limitId)
{
    return SelectOne<qint64>("select Count from limits where Id=%d", limitId);
}

std::optional<ItemUnit> GetLimitUnit(TId limitId)
{
    const auto card = GetLimit(limitId);
    return card ? GetIndexUnit(card->VocabularyId) : std::nullopt;
}

TId FindLimit(TId vocabularyId, bool isTemplate)
{
    return FindLimitWithCount(vocabularyId, isTemplate).value_or(Limit{}).Id;
}

std::optional<Limit> FindLimitWithCount(TId vocabularyId, bool isTemplate)
{
    return SelectLimit(Sql("VocabularyId=%d and Template=%d", vocabularyId, isTemplate));
}

std::optional<LimitHeader> GetLimitHeader(const Limit& wanted)
{
    std::optional<Limit> card = GetLimit(wanted.Id);
    if (!card)
        card = FindLimitWithCount(wanted.VocabularyId, wanted.Template);
    if (!card)
        card = Limit{.VocabularyId = wanted.VocabularyId, .Template = wanted.Template};
    const auto product = GetItem(card->VocabularyId);
    if (!product)
        return std::nullopt;
    return LimitHeader{*card, *product, !Exists("select Id from limitcontent where LimitId=%d", card->Id)};
}

bool LimitContentExists(TId contentId)
{
    return Exists("select Id from limitcontent where Id=%d", contentId);
}

std::optional<TLimitItem> GetLimitLine(TId contentId)
{
    return SelectOne<TLimitItem>("select %s from limitcontent where Id=%d", LimitLineColumns(), contentId);
}

std::optional<TIndexKind> GetLimitLineKind(TId contentId)
{
    return SelectOne<TIndexKind>("select A.WordType from limitcontent %s where limitcontent.Id=%d",
                                 JoinItemLevels("VocabularyId"), contentId);
}

std::optional<LimitContentOwner> GetLimitContentOwner(TId contentId)
{
    return SelectOne<LimitContentOwner>("select L.VocabularyId,T.VocabularyId,L.Template from limitcontent T join "
                                        "limits L on L.Id=T.LimitId where T.Id=%d",
                                        contentId);
}

Sql LimitLineColumns()
{
    return Sql("limitcontent.Id,limitcontent.VocabularyId,limitcontent.ParentId,limitcontent.Count,limitcontent.Waste,"
               "limitcontent.Weight,limitcontent.Pmr,limitcontent.NoMul,limitcontent.Info");
}

LimitItems LoadLimitLines(TId limitId)
{
    return SelectAll<TLimitItem>("select %s from limitcontent where LimitId=%d %s", LimitLineColumns(), limitId,
                                 InLineOrder());
}

std::vector<LimitContentRow> LoadLimitContent(TId limitId)
{
    return SelectAll<LimitContentRow>(
        "select %s,U.Time,D.CatNumber,D.PicNumber,C.Name,%s from limitcontent %s where LimitId=%d %s",
        ItemLabelColumns(), LimitLineColumns(), JoinItem("VocabularyId"), limitId, InLineOrder());
}

std::vector<LimitLibraryRow> LoadLimitLibrary(TId searchItemId)
{
    return SelectAll<LimitLibraryRow>(
        "select L.Id,D.Id,L.Template,L.Count,%s,D.CatNumber,D.PicNumber,"
        "(select sum(T.Count) from limitcontent T where T.LimitId=L.Id and T.VocabularyId=%d) "
        "from %s left join limits L on L.VocabularyId=D.Id where %s order by %s,L.Template",
        ItemLabelColumns(), searchItemId, ItemTables(),
        ItemKindCondition({TIndexKind::SemiProduct, TIndexKind::Product}), ItemCodeLevels());
}

std::unordered_set<TId> LoadLoopingItems(TId productId)
{
    return ItemsMadeFrom(productId,
                         SelectAll<MaterialUse>("select limits.VocabularyId,limitcontent.VocabularyId from limits "
                                                "join limitcontent on LimitId=limits.Id where Pmr=%d",
                                                TPmr::Material));
}
