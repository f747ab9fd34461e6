#include "data/technology/group_change.h"

#include "core/numbers.h"
#include "core/sql/bulk.h"
#include "data/items/item_sql.h"
#include "data/technology/card_lines.h"
#include "data/technology/cards.h"

namespace {

TDatabaseIdArray FindCards(const LimitGroupChange& change)
{
    const auto holding = [](TId itemId) {
        const auto cards = SelectAll<TId>("select LimitId from limitcontent where VocabularyId=%d", itemId);
        return SqlIf(itemId != 0, Sql("limits.Id in (%s)", cards));
    };
    return SelectAll<TId>(
        "select limits.Id from limits %s%s order by limits.Id", JoinItemLevels("limits.VocabularyId"),
        Where({Sql("if(Template,%d,%d)", change.Templates, change.Cards), ItemMaskCondition(change.ProductMask),
               holding(change.ContainedItemId), holding(change.Replaced.ItemId)}));
}

// Each row holds the values of one line, without brackets.
void InsertMaterials(const std::vector<Sql>& rows)
{
    InsertRows(Sql("limitcontent (LimitId,VocabularyId,ParentId,Count,Waste,Weight,NoMul)"), rows, std::identity());
}

void AddMaterials(const TDatabaseIdArray& cards, const std::vector<MaterialAmount>& materials)
{
    std::vector<Sql> rows;
    for (const TId cardId : cards) {
        for (const MaterialAmount& material : materials)
            rows.push_back(Sql("%d,%d,0,%d,0,%d,0", cardId, material.ItemId, material.Count, LastLimitStep));
    }
    InsertMaterials(rows);
}

// A replaced line becomes its first new material, and so keeps its description.
void ReplaceMaterial(const TDatabaseIdArray& cards, const LimitGroupChange& change)
{
    const auto lines = SelectAll<TId, TLimitItem>(
        "select LimitId,%s from limitcontent where LimitId in (%s) and VocabularyId=%d order by limitcontent.Id",
        LimitLineColumns(), cards, change.Replaced.ItemId);
    TDatabaseIdArray lineIds;
    std::vector<Sql> further;
    for (const auto& [cardId, line] : lines) {
        lineIds.push_back(line.Id);
        for (const MaterialAmount& material : change.NewMaterials | std::views::drop(1)) {
            further.push_back(Sql("%d,%d,%d,%d,%d,%d,%d", cardId, material.ItemId, line.ParentId,
                                  MulDiv(line.Count, material.Count, change.Replaced.Count),
                                  MulDiv(line.Waste, material.Count, change.Replaced.Count), line.Weight, line.NoMul));
        }
    }
    const MaterialAmount first = change.NewMaterials.empty() ? MaterialAmount{0, 0} : change.NewMaterials.front();
    Execute("update limitcontent set VocabularyId=%d, Count=(2*Count*%d+%d) div (2*%2:d),"
            " Waste=(2*Waste*%1:d+%2:d) div (2*%2:d) where Id in (%3:s)",
            first.ItemId, first.Count, change.Replaced.Count, lineIds);
    InsertMaterials(further);

    std::ranges::copy(SelectAll<TId>("select Id from limitcontent where LimitId in (%s) and Count=0", cards),
                      std::back_inserter(lineIds));
    Execute("delete from limitreplacement where ContentId in (%s)", lineIds);
    Execute("delete from limitcontent where LimitId in (%s) and Count=0", cards);
    Execute("delete from limits where Id in (%s) and Id not in (select LimitId from limitcontent)", cards);
}

bool MakesLoop(const TDatabaseIdArray& cards, const std::vector<MaterialAmount>& materials)
{
    // With the two sides swapped, the search goes from a material down to all that it is made of.
    const auto swapped = SelectAll<MaterialUse>("select limitcontent.VocabularyId,limits.VocabularyId from limits"
                                                " join limitcontent on LimitId=limits.Id where Pmr=0");
    const auto products = SelectAll<TId>("select VocabularyId from limits where Id in (%s)", cards);
    return std::ranges::any_of(materials, [&](const MaterialAmount& material) {
        const auto parts = ItemsMadeFrom(material.ItemId, swapped);
        return std::ranges::any_of(products, [&](TId productId) { return parts.contains(productId); });
    });
}

Result<> Apply(const LimitGroupChange& change)
{
    const TDatabaseIdArray cards = FindCards(change);
    if (cards.empty() || (change.Replaced.ItemId == 0 && change.NewMaterials.empty()))
        return Refuse("Żadna modyfikacja nie została wykonana.");
    for (const MaterialAmount& material : change.NewMaterials) {
        if (!IndexExists(material.ItemId))
            return Refuse(ComponentDeletedText);
    }
    if (change.Replaced.ItemId == 0)
        AddMaterials(cards, change.NewMaterials);
    else
        ReplaceMaterial(cards, change);
    if (MakesLoop(cards, change.NewMaterials))
        return Refuse(LimitLoopText);
    return {};
}

} // namespace

Result<> ChangeLimitGroup(const LimitGroupChange& change)
{
    return LockedWrite(Sql("%s,limits write,limitcontent write,limitreplacement write", ItemReadLocks()),
                       [&] { return Apply(change); });
}
