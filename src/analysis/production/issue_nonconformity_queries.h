// What production orders for products still lack of their cards, and what they were issued beyond them.
#pragma once

#include "core/types.h"
#include "data/items/item_sql.h"

enum class TUncomformance { NotIssued, BeyondCard };

struct CommisionUncomformanceFilter {
    TUncomformance Kind = TUncomformance::NotIssued;
    TDay From = 0; // without it nothing is listed
    TDay To = 0;   // 0: no bound
    bool Open = true;
    bool Closed = false;
};

struct TCommiUncomfRecord {
    TId Id = 0; // the card line, or the first issue line of the order's item beyond the card
    TId CommisionId = 0;
    QString Number;
    ItemLabel Item;
    TQuantity Count = 0;
    TMoney Value = 0;
};

std::vector<TCommiUncomfRecord> LoadCommisionUncomformance(const CommisionUncomformanceFilter& filter);
