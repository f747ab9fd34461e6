// What the batch walks read: one loader of lines for both, the stock left of receipts, and the lines by which
// production orders took and received goods.
#pragma once

#include "analysis/production/batch_trace_rules.h"

// The lines of these ids, with their documents' numbers and texts; by line.
std::vector<TraceRow> LoadTraceLines(const TDatabaseIdArray& flowIds);
// Every line that moved goods of the batches made by these receipt lines, the receipts among them; by line.
std::vector<TraceRow> LoadBatchLines(const TDatabaseIdArray& receiptIds);
// What is left of these receipts in each warehouse, summed over their portions; by receipt line.
std::vector<TraceRow> LoadStockLeft(const TDatabaseIdArray& receiptIds);
// The lines by which these production orders took goods, less what was returned.
TDatabaseIdArray LoadOrderIssueLines(const TDatabaseIdArray& commisionIds);
// The lines by which these production orders received their products, at home or from a contractor.
TDatabaseIdArray LoadOrderProductLines(const TDatabaseIdArray& commisionIds);

OriginReads DatabaseOriginReads();
ForwardReads DatabaseForwardReads();
