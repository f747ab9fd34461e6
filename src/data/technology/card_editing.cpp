#include "data/technology/card_editing.h"

#include "core/sql/sql.h"

#include <algorithm>

namespace {

const QString CardDeletedText = "Karta została skasowana";
const QString CountMismatchText = "Brak zgodności ilości technologicznych";

constexpr const char* CardLocks = "vocabulary4 D write,limits write,limitcontent write,limitreplacement write";

// The stage of expanded operations whose semi-product was attached to none.
constexpr int FirstStage = 1;

TId InsertLimitRow(const Limit& card)
{
    return Insert("insert into limits set VocabularyId=%d,Count=%d,Template=%d", card.VocabularyId, card.Count,
                  card.Template);
}

Sql ChangeableColumns(const TLimitItem& line)
{
    return Sql("Count=%d,Waste=%d,Weight=%d,Pmr=%d,NoMul=%d,Info='%s'", line.Count, line.Waste, line.Weight, line.Pmr,
               line.NoMul, line.Info);
}

TId InsertLimitContentRow(TId limitId, const TLimitItem& line)
{
    return Insert("insert into limitcontent set LimitId=%d,VocabularyId=%d,ParentId=%d,%s", limitId, line.VocabularyId,
                  line.ParentId, ChangeableColumns(line));
}

void DeleteLineRows(const Sql& condition)
{
    Execute(
        "delete limitcontent,limitreplacement from limitcontent left join limitreplacement on ContentId=Id where %s",
        condition);
}

void RemoveLines(TId limitId, const TDatabaseIdArray& lines)
{
    Execute("update limitcontent set ParentId=0 where LimitId=%d and ParentId in (%s)", limitId, lines);
    DeleteLineRows(Sql("Id in (%s)", lines));
}

// Another workstation may have created the card meanwhile; the caller's norms fit it only if the quantities agree.
Result<TId> EnsureLimit(const Limit& card)
{
    const auto existing = FindLimitWithCount(card.VocabularyId, card.Template);
    if (!existing)
        return InsertLimitRow(card);
    if (existing->Count != card.Count)
        return Refuse(CountMismatchText);
    return existing->Id;
}

struct SubCard {
    qint64 Count = 0;
    LimitItems Lines;
};

// The cards that have lines, by their items.
std::unordered_map<TId, SubCard> LoadSubCards(const LimitItems& lines)
{
    TDatabaseIdArray items;
    std::ranges::transform(lines, std::back_inserter(items), &TLimitItem::VocabularyId);
    std::unordered_map<TId, SubCard> cards;
    for (const auto& [item, count, line] : SelectAll<TId, qint64, TLimitItem>(
             "select limits.VocabularyId,limits.Count,%s from limits join limitcontent on LimitId=limits.Id "
             "where limits.VocabularyId in (%s) and Template=0 order by ParentId,Weight,limitcontent.Id",
             LimitLineColumns(), items)) {
        cards[item].Count = count;
        cards[item].Lines.push_back(line);
    }
    return cards;
}

int StageOf(const TLimitItem& line, const LimitItems& card)
{
    const auto parent = std::ranges::find(card, line.ParentId, &TLimitItem::Id);
    return parent == card.end() ? FirstStage : parent->Weight;
}

// The sub-card's top-level materials take the place of the expanded line, and its operations the given stage.
void InsertSubCard(TId limitId, const SubCard& subCard, const TLimitItem& expanded, int stage)
{
    CopyLines(subCard.Lines, [&](TLimitItem line) {
        if (line.ParentId == 0) {
            line.Weight = line.IsMaterial() ? expanded.Weight : stage;
            line.ParentId = line.IsMaterial() ? expanded.ParentId : 0;
        }
        return InsertLimitContentRow(limitId, ScaleLine(line, subCard.Count, expanded.Count));
    });
}

Result<Limit> FindCopySource(const LimitCopy& copy)
{
    if (!IndexExists(copy.TargetItem))
        return Refuse("Index karty docelowej został skasowany");
    if (!IndexExists(copy.SourceItem))
        return Refuse("Index karty żródłowej został skasowany");
    if (const auto source = FindLimitWithCount(copy.SourceItem, copy.SourceTemplate))
        return *source;
    return Refuse(copy.SourceTemplate ? "Brak źródłowego wzorca" : "Brak źródłowej karty");
}

} // namespace

Result<AddedLimitLine> AddLimitLine(const Limit& card, const TLimitItem& line)
{
    return LockedWrite(CardLocks, [&]() -> Result<AddedLimitLine> {
        if (!IndexExists(card.VocabularyId))
            return Refuse("Index karty został skasowany");
        if (!IndexExists(line.VocabularyId))
            return Refuse(ComponentDeletedText);
        if (line.ParentId > 0 && !LimitContentExists(line.ParentId))
            return Refuse("Index operacji został skasowany");
        if (LoadLoopingItems(card.VocabularyId).contains(line.VocabularyId))
            return Refuse(LimitLoopText);
        const TId limitId = LimitExists(card.Id) ? card.Id : OrThrow(EnsureLimit(card));
        return AddedLimitLine{limitId, InsertLimitContentRow(limitId, line)};
    });
}

Result<> UpdateLimitLine(const TLimitItem& line)
{
    return LockedWrite("limitcontent write", [&]() -> Result<> {
        if (!LimitContentExists(line.Id))
            return Refuse(LimitLineDeletedText);
        Execute("update limitcontent set %s where Id=%d", ChangeableColumns(line), line.Id);
        return {};
    });
}

Result<TId> DeleteLimitLines(TId limitId, const TDatabaseIdArray& lines)
{
    return LockedWrite(CardLocks, [&]() -> Result<TId> {
        RemoveLines(limitId, lines);
        return DeleteLimitIfEmpty(limitId) ? 0 : limitId;
    });
}

bool DeleteLimitIfEmpty(TId limitId)
{
    if (Exists("select Id from limitcontent where LimitId=%d", limitId))
        return false;
    Execute("delete from limits where Id=%d", limitId);
    return true;
}

Result<> SetLimitLinesParent(const TDatabaseIdArray& lines, TId parentId)
{
    using enum TIndexKind;
    return LockedWrite(Sql("limitcontent write,%s", ItemReadLocks()), [&]() -> Result<> {
        if (parentId == 0 || GetLimitLineKind(parentId) == Operation) {
            Execute("update limitcontent %s set ParentId=%d where limitcontent.Id in (%s) and not (%s)",
                    JoinItemLevels("VocabularyId"), parentId, lines, ItemKindCondition({ExternalService, Operation}));
        }
        return {};
    });
}

Result<> MultiplyLimitLines(TId limitId, const TDatabaseIdArray& lines, TRate factor)
{
    return LockedWrite("limits write,limitcontent write", [&]() -> Result<> {
        if (!LimitExists(limitId))
            return Refuse(CardDeletedText);
        if (SelectValue("select count(*) from limitcontent where Id in (%s)", lines) < std::ssize(lines))
            return Refuse("Niektore składniki zostały skasowane");
        Execute("update limitcontent set Count=round(0.000001*%0:d*Count),Waste=round(0.000001*%0:d*Waste) where Id in "
                "(%s)",
                factor, lines);
        return {};
    });
}

Result<> SetLimitCount(TId limitId, qint64 newCount, bool rescale)
{
    return LockedWrite("limits write,limitcontent write", [&]() -> Result<> {
        const auto oldCount = GetLimitCount(limitId);
        if (!oldCount)
            return Refuse(CardDeletedText);
        if (rescale) {
            Execute("update limitcontent set Count=floor(%0:d*Count/%1:d+0.5),Waste=floor(%0:d*Waste/%1:d+0.5) "
                    "where LimitId=%d and NoMul=0",
                    newCount, std::max<qint64>(*oldCount, 1), limitId);
        }
        Execute("update limits set Count=%d where Id=%d", newCount, limitId);
        return {};
    });
}

Result<> ExpandLimitLines(TId limitId, const TDatabaseIdArray& lines)
{
    return LockedWrite(CardLocks, [&]() -> Result<> {
        if (!LimitExists(limitId))
            return Refuse(CardDeletedText);
        const LimitItems card = LoadLimitLines(limitId);
        const auto subCards = LoadSubCards(card);
        TDatabaseIdArray expanded;
        for (const TLimitItem& line : card) {
            if (std::ranges::count(lines, line.Id) == 0 || !subCards.contains(line.VocabularyId))
                continue;
            InsertSubCard(limitId, subCards.at(line.VocabularyId), line, StageOf(line, card));
            expanded.push_back(line.Id);
        }
        RemoveLines(limitId, expanded);
        return {};
    });
}

Result<TId> CopyLimit(const LimitCopy& copy)
{
    return LockedWrite(CardLocks, [&]() -> Result<TId> {
        const Limit source = OrThrow(FindCopySource(copy));
        const Limit target = FindLimitWithCount(copy.TargetItem, copy.TargetTemplate)
                                 .value_or(Limit{0, copy.TargetItem, copy.TargetTemplate, copy.TargetCount});
        if (target.Count != source.Count)
            return Refuse(CountMismatchText);
        if (copy.Replace && target.Id == source.Id)
            return target.Id;

        const LimitItems lines = LoadLimitLines(source.Id);
        const auto looping = LoadLoopingItems(copy.TargetItem);
        if (std::ranges::any_of(lines, [&](const TLimitItem& line) { return looping.contains(line.VocabularyId); }))
            return Refuse(LimitLoopText);

        const TId limitId = target.Id ? target.Id : InsertLimitRow(target);
        if (copy.Replace)
            DeleteLineRows(Sql("LimitId=%d", limitId));
        CopyLines(lines, [&](const TLimitItem& line) { return InsertLimitContentRow(limitId, line); });
        return DeleteLimitIfEmpty(limitId) ? 0 : limitId;
    });
}
