// The production orders chosen by opening date, state and key, and the rows of their printed list.
#pragma once

#include "core/types.h"
#include "data/items/item_sql.h"

struct CommisionListFilter {
    TDay From = 0; // 0: no bound
    TDay To = 0;
    bool Open = true;
    bool Closed = true;
    TId CommCodeId = 0; // 0: every key
};

// In the order of their ids.
TDatabaseIdArray LoadCommisionListIds(const CommisionListFilter& filter);

struct TCommisionListRow {
    TId Id = 0;
    QString Number; // key, number and code
    TDay RegDate = 0;
    TDay CloseDate = 0;
    ItemLabel Item; // empty for an order without a product
    TQuantity Count = 0;
    TQuantity Done = 0;
};

// In the order of their ids; none for no id.
std::vector<TCommisionListRow> LoadCommisionListRows(const TDatabaseIdArray& ids);
