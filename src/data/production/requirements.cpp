#include "data/production/requirements.h"

#include "core/sql/bulk.h"
#include "data/technology/cards.h"
#include "data/technology/replacements.h"

namespace {

// What goes from a card into each order.
struct Recipe {
    qint64 Count = 0;
    LimitItems Lines;
    std::vector<LimitReplacement> Replacements;
};

Recipe LoadRecipe(const Limit& card)
{
    Recipe recipe{card.Count, LoadLimitLines(card.Id)};
    std::erase_if(recipe.Lines, [](const TLimitItem& line) { return line.Count <= 0; });
    NumberSiblings(recipe.Lines);
    recipe.Replacements = SelectAll<LimitReplacement>(
        "select ContentId,limitreplacement.VocabularyId,Nominator,Denominator,Base from limitcontent "
        "join limitreplacement on ContentId=Id where LimitId=%d and Count>0 and Pmr=%d",
        card.Id, TPmr::Material);
    return recipe;
}

TId InsertRequestRow(TId commisionId, const TLimitItem& line)
{
    return Insert("insert into commisionrequest set CommisionId=%d,VocabularyId=%d,ParentId=%d,Weight=%d,Ext=%d,Pmr=%d,"
                  "NoMul=%d,Count=%d,Waste=%d,Info='%s'",
                  commisionId, line.VocabularyId, line.ParentId, line.Weight, line.Ext, line.Pmr, line.NoMul,
                  line.Count, line.Waste, line.Info);
}

void InsertRequests(const Recipe& recipe, TId commisionId, TQuantity quantity)
{
    const auto requestIds = CopyLines(recipe.Lines, [&](const TLimitItem& line) {
        return InsertRequestRow(commisionId, ScaleLine(line, recipe.Count, quantity));
    });
    InsertRows(Sql("commisionreplacement (ContentId,VocabularyId,Nominator,Denominator,Base)"), recipe.Replacements,
               [&](const LimitReplacement& row) {
                   return Sql("%d,%d,%d,%d,%d", requestIds.at(row.Key.ContentId), row.Key.VocabularyId, row.Nominator,
                              row.Denominator, row.Base);
               });
}

} // namespace

std::optional<TCommType> GetCommisionTypeOrDefault(TId commisionId)
{
    return SelectOne<TCommType>(
        "select CommType from commision join commcode on commcode.Id=CommCodeId where commision.Id=%d", commisionId);
}

TId GetCommisionOfRequest(TId requestId)
{
    return SelectValue("select CommisionId from commisionrequest where Id=%d", requestId);
}

Sql CommisionRequestLocks()
{
    return Sql("commcode write,limits write,limitcontent write,limitreplacement write,commisionrequest write,"
               "commisionreplacement write");
}

void BuildCommisionRequests(const CommisionRequestSource& source)
{
    if (GetCommisionTypeOrDefault(source.CommisionId) == TCommType::Service)
        return;
    if (source.DeleteOld)
        DeleteCommisionRequests(source.CommisionId);
    if (const auto card = FindLimitWithCount(source.VocabularyId))
        InsertRequests(LoadRecipe(*card), source.CommisionId, source.Quantity);
}

void DeleteCommisionRequests(TId commisionId)
{
    Execute("delete commisionrequest,commisionreplacement from commisionrequest "
            "left join commisionreplacement on ContentId=Id where CommisionId=%d",
            commisionId);
}

Result<> RebuildCommisionRequestsForItem(TId vocabularyId)
{
    return LockedWrite(Sql("commision write,%s", CommisionRequestLocks()), [&]() -> Result<> {
        const auto card = FindLimitWithCount(vocabularyId);
        if (!card)
            return {};
        const Recipe recipe = LoadRecipe(*card);
        for (const auto& [commisionId, quantity] : SelectAll<TId, TQuantity>(
                 "select commision.Id,Count from commision left join commcode on commcode.Id=CommCodeId "
                 "where VocabularyId=%d and Doc=0 and CloseDate=0 and not (CommType<=>%d) order by commision.Id",
                 vocabularyId, TCommType::Service)) {
            DeleteCommisionRequests(commisionId);
            InsertRequests(recipe, commisionId, quantity);
        }
        return {};
    });
}

std::vector<LimitNeed> LoadLimitNeeds(TId vocabularyId, bool netOfWaste, TQuantity quantity)
{
    std::vector<LimitNeed> needs;
    for (const auto& [cardCount, line] : SelectAll<qint64, TLimitItem>(
             "select limits.Count,%s from limits join limitcontent on LimitId=limits.Id "
             "where limits.VocabularyId=%d and Template=0 and NoMul=0 order by limitcontent.Id",
             LimitLineColumns(), vocabularyId)) {
        const TQuantity norm = line.Count - (netOfWaste && line.IsMaterial() ? line.Waste : 0);
        needs.push_back({line.VocabularyId, ScaleNorm(norm, cardCount, quantity)});
    }
    return needs;
}
