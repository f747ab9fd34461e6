// The dialogs that write one counted entry each. Both give the entry as it was saved.
#pragma once

#include "data/stocktaking/stocktaking.h"

// Goods found outside the book. An entry with an `Id` is edited; a new one has its warehouse, and may have its item.
std::optional<RemanentEntry> ExecuteRemanentContent(TDocType docType, RemanentEntry entry);
// The count of the portion `DetailId`, whose entry is `Id` when it has one. Nothing opens for a portion that is gone.
std::optional<RemanentEntry> ExecuteRemanentContentQ(TDocType docType, RemanentEntry entry);
