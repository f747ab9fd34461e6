// Issuing against the card of a production order: what is on offer, and how a line compares with the card.
#pragma once

#include "data/documents/document.h"
#include "data/items/item_sql.h"

// A line of the order's card that has not been issued in full.
struct TAddInfo {
    TId RequestId = 0;
    ItemLabel Item;
    int ParentWeight = 0; // These three are of the operation that the line belongs to, if any.
    int ParentExt = 0;
    QString ParentCode;
    int Weight = 0;
    int Ext = 0;
    TQuantity Need = 0;
    TQuantity StockHere = 0;
    TQuantity Deposit = 0; // in the other deposit warehouses
};
using TAddInfoList = std::vector<TAddInfo>;

// Keeps the lines up to the step and of the work centre ("06-01"); 0 and an empty text keep all. So are the lines
// outside the operations kept.
TAddInfoList FilterCardLines(TAddInfoList lines, int step, const QString& workCentre);

// As much of the need as the warehouse holds.
TFlowItem ProposedIssue(const TAddInfo& cardLine);
// An ordinary warehouse leaves what lies in deposit to be issued from there.
TFlowList AutomaticIssue(const TAddInfoList& cardLines, bool fromDeposit);
// Which of the lines serves the card line best; none when none does.
std::optional<int> FindIssueOf(const TFlowList& lines, const TAddInfo& cardLine);

enum class CardLineState { AsOnCard, Surplus, Shortfall };

// For each line, once the lines above it have been issued.
std::vector<CardLineState> CardLineStates(const TFlowList& lines);
