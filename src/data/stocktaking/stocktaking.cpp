#include "data/stocktaking/stocktaking.h"

#include "core/definitions/fixed_texts.h"
#include "core/input_limits.h"
#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"

namespace {

template <class Work>
auto WriteEntries(Work work)
{
    return LockedWrite("remanent write,stock write,vocabulary4 write,part write,detail write,content write", work);
}

bool IsGone(const Sql& table, TId id)
{
    return !Exists("select 1 from %s where Id=%d", table, id);
}

Result<> CheckLocationAndBatch(const RemanentEntry& entry)
{
    if (entry.LocalizationId > 0 && IsGone(Sql("vocabulary4"), entry.LocalizationId))
        return Refuse("Podana lokalizacja została skasowana");
    if (entry.PartId > 0 && IsGone(Sql("part"), entry.PartId))
        return Refuse("Podana partia została skasowana");
    return {};
}

// The quantity to store for what was counted. More than a portion holds must be entered as found outside the book.
Result<TQuantity> CheckRemanentMaximum(TId detailId, TQuantity counted)
{
    if (detailId <= 0)
        return counted;
    const TQuantity book = GetDetailCount(detailId);
    if (counted > book)
        return Refuse("Przekroczono maksymalną ilość");
    if (counted < 0)
        return Refuse(OutOfRangeText("Ilość", FormatDecimal3(0), FormatDecimal3(book)));
    return counted - book;
}

// What the dialog of a free entry lets through; a portion's entry is counted against the portion instead.
Result<> CheckFreeEntry(TId detailId, const RemanentEntry& entry)
{
    if (detailId > 0)
        return {};
    return FirstRefusal({CheckLimit(entry.Count, InputLimits::OrderedCount, "Ilość"),
                         CheckLimit(entry.Price, InputLimits::CountedPrice, "Cena")});
}

TId StoreEntry(const RemanentEntry& entry, TQuantity count)
{
    if (entry.DetailId > 0)
        Execute("delete from remanent where StockId=%d and VocabularyId=%d and DetailId=%d", entry.StockId,
                entry.VocabularyId, entry.DetailId);
    return Insert("insert into remanent set StockId=%d, VocabularyId=%d, Count=%d, Price=%d, DetailId=%d, FlowId=%d, "
                  "LocalizationId=%d, PartId=%d",
                  entry.StockId, entry.VocabularyId, count, entry.Price, entry.DetailId, entry.FlowId,
                  entry.LocalizationId, entry.PartId);
}

Result<> DeleteEntries(const Sql& condition)
{
    return WriteEntries([&]() -> Result<> {
        Execute("delete from remanent where %s", condition);
        return {};
    });
}

} // namespace

TDay GetRemanentState()
{
    return GetStateValue(StateKeys::RemanentStart).value_or(0);
}

void SetRemanentState(TDay date)
{
    SetStateValue(StateKeys::RemanentStart, date);
}

Result<> FinishRemanent()
{
    return LockedWrite("state write,remanent write", []() -> Result<> {
        SetRemanentState(0);
        Execute("delete from remanent");
        return {};
    });
}

Result<TId> InsertRemanentEntry(const RemanentEntry& entry)
{
    if (const Result<> checked = CheckFreeEntry(entry.DetailId, entry); !checked)
        return Refuse(checked.error());
    return WriteEntries([&]() -> Result<TId> {
        if (IsGone(Sql("stock"), entry.StockId))
            return Refuse(StockDeletedText);
        if (IsGone(Sql("vocabulary4"), entry.VocabularyId))
            return Refuse("Podany indeks został skasowany");
        OrThrow(CheckLocationAndBatch(entry));
        return StoreEntry(entry, OrThrow(CheckRemanentMaximum(entry.DetailId, entry.Count)));
    });
}

Result<> UpdateRemanentEntry(const RemanentEntry& entry)
{
    return WriteEntries([&]() -> Result<> {
        OrThrow(CheckLocationAndBatch(entry));
        const std::optional<RemanentEntry> stored = GetRemanentEntry(entry.Id);
        if (!stored)
            return Refuse("Rekord został skasowany");
        OrThrow(CheckFreeEntry(stored->DetailId, entry));
        Execute("update remanent set Count=%d, Price=%d, FlowId=%d, LocalizationId=%d, PartId=%d where Id=%d",
                OrThrow(CheckRemanentMaximum(stored->DetailId, entry.Count)), entry.Price, entry.FlowId,
                entry.LocalizationId, entry.PartId, entry.Id);
        return {};
    });
}

Result<> DeleteRemanentEntry(TId id)
{
    return DeleteEntries(Sql("Id=%d", id));
}

Result<> MarkRemanentPortionMissing(TId detailId)
{
    return WriteEntries([&]() -> Result<> {
        const auto portion = SelectOne<RemanentEntry>(
            "select 0,StockId,content.VocabularyId,detail.Count,Price,detail.Id,FlowId,detail.VocabularyId "
            "from detail join content on content.Id=ContentId where detail.Id=%d",
            detailId);
        if (portion)
            StoreEntry(*portion, -portion->Count);
        return {};
    });
}

Result<> AcceptRemanentItem(TId stockId, TId itemId)
{
    return WriteEntries([&]() -> Result<> {
        Execute("delete from remanent where StockId=%d and VocabularyId=%d and Count=0", stockId, itemId);
        StoreEntry({.StockId = stockId, .VocabularyId = itemId}, 0);
        return {};
    });
}

Result<> WithdrawRemanentItem(TId stockId, TId itemId)
{
    return DeleteEntries(Sql("StockId=%d and VocabularyId=%d", stockId, itemId));
}

void DeleteStockRemanent(TId stockId)
{
    Execute("delete from remanent where StockId=%d", stockId);
}

std::optional<RemanentEntry> GetRemanentEntry(TId id)
{
    return SelectOne<RemanentEntry>(
        "select Id,StockId,VocabularyId,Count,Price,DetailId,FlowId,LocalizationId,PartId from remanent where Id=%d",
        id);
}

TDetailContentList LoadRemanentEntryList(TId stockId, TId itemId)
{
    return DescribePortions(Sql("select StockId,0 LotId,DetailId,FlowId,LocalizationId LocationId,PartId,Id EntryId,"
                                "Count,Price from remanent where StockId=%d and VocabularyId=%d",
                                stockId, itemId));
}

TDatabaseIdArray LoadRemanentPartIds(TId stockId, TId itemId)
{
    return SelectAll<TId>(
        "select PartId from remanent where StockId=%d and VocabularyId=%d and DetailId=0 and PartId<>0 order by Id",
        stockId, itemId);
}

bool RemanentItemCounted(TId stockId, TId itemId)
{
    return CheckRemanentCounted({stockId}, {{.VocabularyId = itemId}});
}

Sql RemanentCountedSelect(const TDatabaseIdArray& stockIds, const TDatabaseIdArray& itemIds)
{
    return Sql("select 1 from remanent where StockId in (%s) and VocabularyId in (%s)", stockIds, itemIds);
}

bool CheckRemanentCounted(const TDatabaseIdArray& stockIds, const TFlowList& lines)
{
    return Exists(RemanentCountedSelect(stockIds, ItemIdsOf(lines)));
}
