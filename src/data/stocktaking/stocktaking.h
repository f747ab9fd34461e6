// A stocktaking and its counted entries. An item that has an entry in a warehouse cannot move there.
#pragma once

#include "core/result.h"
#include "core/sql/statement.h"
#include "data/documents/document.h"
#include "data/documents/portions.h"

#include <optional>

// The first day of the stocktaking in progress; 0 when there is none.
TDay GetRemanentState();
void SetRemanentState(TDay date);
// Ends the stocktaking and deletes the entries of all warehouses, booking nothing.
Result<> FinishRemanent();

// The count of one portion (`DetailId`), or goods found outside the book. Writers take the counted quantity; for a
// portion what is stored, and read back, is its difference from the book: 0 or less.
struct RemanentEntry {
    TId Id = 0;
    TId StockId = 0;
    TId VocabularyId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    TId DetailId = 0;
    TId FlowId = 0;
    TId LocalizationId = 0;
    TId PartId = 0;
};

// A portion has one entry: a new one takes the place of the old.
Result<TId> InsertRemanentEntry(const RemanentEntry& entry);
// The warehouse, the item and the portion stay as they are stored.
Result<> UpdateRemanentEntry(const RemanentEntry& entry);
Result<> DeleteRemanentEntry(TId id);
// Counts the portion as 0. Does nothing when there is no such portion.
Result<> MarkRemanentPortionMissing(TId detailId);
// Makes the item compared; its portions without an entry keep their book quantity.
Result<> AcceptRemanentItem(TId stockId, TId itemId);
// Deletes the item's entries, so that it is no longer compared.
Result<> WithdrawRemanentItem(TId stockId, TId itemId);
// The caller holds the lock.
void DeleteStockRemanent(TId stockId);

std::optional<RemanentEntry> GetRemanentEntry(TId id);
// The item's entries, the oldest first; `Count` is the stored one.
TDetailContentList LoadRemanentEntryList(TId stockId, TId itemId);
// The batches on the item's entries outside the book.
TDatabaseIdArray LoadRemanentPartIds(TId stockId, TId itemId);

bool RemanentItemCounted(TId stockId, TId itemId);
// Whether an item of the lines has an entry in one of the warehouses.
bool CheckRemanentCounted(const TDatabaseIdArray& stockIds, const TFlowList& lines);
// The select that gives a row when one of the items has an entry in one of the warehouses.
Sql RemanentCountedSelect(const TDatabaseIdArray& stockIds, const TDatabaseIdArray& itemIds);
