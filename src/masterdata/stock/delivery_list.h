// The stock of one item by delivery, which is also the picker of the portion to issue from.
#pragma once

#include "data/documents/portions.h"
#include "ui/lists/row_field.h"

struct PickPortionOptions {
    TId StockId = 0;
    TId ItemId = 0;
    TId Current = 0; // the portion
    RowFilter<TDetailContentItem> Accept = {};
};

void ShowIndexContent();
// Modal, and for looking only; the warehouse and the item can be changed.
void ExecuteIndexContent(TId stockId, TId itemId);
std::optional<TDetailContentItem> PickIndexContent(const PickPortionOptions& options);
