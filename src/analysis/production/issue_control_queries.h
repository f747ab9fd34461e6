// What the issue control of one production order reads: its card, its lines, the cards below them, and the items and
// their prices, each once.
#pragma once

#include "analysis/production/issue_control_entries.h"
#include "data/items/item_sql.h"

struct IssueControlRequestFilter {
    TId CommisionId = 0;
    TIssueControl Kind = TIssueControl::Cost;
    bool Average = true; // the average stock price, else the catalogue price, for what has no price of its own
    bool Tools = false;
    bool Services = false;
    bool Operations = false;
    bool Expanded = false; // of the preliminary cost only
};

struct TIssueControlRow {
    ItemLabel Item;
    TQuantity Count = 0;
    TMoney Price = 0;
    TMoney Value = 0;
};

// The rows with a quantity, in the order of the entries. Refused when the cards go round in a loop.
Result<std::vector<TIssueControlRow>> LoadIssueControl(const IssueControlRequestFilter& filter);

struct IssueControlHeader {
    QString Number;
    QString ProductCode; // empty for an order without a product
    TQuantity Count = 0;
    QString UnitCode;
    TDay RegDate = 0;
};
std::optional<IssueControlHeader> LoadIssueControlHeader(TId commisionId);
