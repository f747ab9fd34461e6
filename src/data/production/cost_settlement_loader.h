// The cost settlement of the document lines that each analysis settles. Each loader reads the lines, traces them
// back through their batches and production orders, a pass at a time over all ids found, and settles them. The lines,
// their documents, batches and sources are read apart, over the stretch of their ids, and joined in the program. An
// empty id list gives an empty result at once.
#pragma once

#include "data/production/cost_settlement.h"

#include <functional>

// Told the percentage done while the lines are read; the reads are most of the work.
using SettlementProgress = std::function<void(int percent)>;

// Sales issues (WZ, SU) of the period from every warehouse but the tools ones, with the net invoiced per item.
SettlementResult LoadSalesSettlement(TDay from, TDay to, const SettlementProgress& progress = {});
// Production receipts (PP, PW, ZPP, ZPW) of the period, but those into a complaints warehouse.
SettlementResult LoadPeriodOutputSettlement(TDay from, TDay to, const SettlementProgress& progress = {});
// The lines of the orders' documents and of the documents that refer to them, but their production receipts.
SettlementResult LoadOrderIssueSettlement(const TDatabaseIdArray& commisionIds,
                                          const SettlementProgress& progress = {});
// The production receipts of the orders and of the documents that refer to them.
SettlementResult LoadOrderOutputSettlement(const TDatabaseIdArray& commisionIds,
                                           const SettlementProgress& progress = {});
// What is still in stock in the warehouses, by the batch it came in with.
SettlementResult LoadStockSettlement(const TDatabaseIdArray& stockIds, const SettlementProgress& progress = {});
