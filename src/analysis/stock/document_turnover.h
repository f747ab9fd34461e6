// A warehouse's turnover in a period item by item: opening balance, receipts and issues by kind of document,
// deviations, closing balance, and the whole warehouse's values. A parameter dialog and its printout.
#pragma once

#include "analysis/stock/document_turnover_queries.h"

void ShowFlowDocuments();
void PrintDocumentTurnover(const DocumentTurnoverFilter& filter);
