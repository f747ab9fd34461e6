// A warehouse's turnover in a period item by item: opening balance, receipts and issues by kind of document,
// deviations, closing balance, and the whole warehouse's values. A parameter dialog and its printout.
#pragma once

void ShowFlowDocuments();
