// Analyses that earlier folders open, each modally and for one object.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"
#include "entries/entry.h"

// For a contractor.
inline Entry<void(TId agentId, bool isSupplier)> ExecuteAnalizeAgent;
inline Entry<void(TId agentId)> ExecuteAnalizePayments;
inline Entry<void(TId agentId)> ExecuteAnalizePrice;
inline Entry<void(TId agentId)> ExecuteAnalizeReceivers;
inline Entry<void(TId agentId)> ExecuteAnalizeSellAgent;
inline Entry<void(TId agentId)> ExecuteAnalizeSellAgregate;
inline Entry<void(TId agentId)> ExecuteAnalizeSellDocument;
inline Entry<void(TId agentId)> ExecuteAnalizeSellIndex;

// Where the goods of these document rows came from, and where they went.
inline Entry<void(const TDatabaseIdArray& flowIds)> ExecuteAnalizeComeFrom;
inline Entry<void(const TDatabaseIdArray& flowIds)> ExecuteAnalizeContented;

inline Entry<void(TId itemId)> ExecuteAnalizeProduct;

// For a production order: its consumption, its costs split by issues (2) or by products made (3), the check of its
// issues, and its issues against its card.
inline Entry<void(TId commisionId)> ExecuteAnalizeIntake;
inline Entry<void(int mode, TId commisionId)> ExecuteAnalizeSplitForCommision;
// Edits a list of production orders; `text` their numbers, `hint` one per line. False when the user gives up.
inline Entry<bool(TDatabaseIdArray& ids, QString& text, QString& hint)> PickCommisionIds;
inline Entry<void(TId commisionId)> ExecuteAnalizeCommision;
inline Entry<void(TId commisionId)> ExecuteCommisionFlow;
inline Entry<void(TId commisionId)> PrintCommisionNeed;
inline Entry<void(TId documentId)> PrintDocumentGuide;

// The watch for production orders that wait for goods: adds an item just received, and shows the watch when something
// on it can now be issued.
inline Entry<void(TId itemId)> WatchNeedItem;
inline Entry<void()> CheckNeedWatch;

// The monthly sales of one item, or of one buyer or receiver, under the filters of the sales analyses.
struct SellViewRequest {
    TId ItemId = 0; // of the item's chart
    TDay From = 0;
    TDay To = 0;
    TId ReceiverId = 0;
    TId BuyerId = 0;
    TId EmployerId = 0;
    TInvoiceTypes Kinds = {};
    bool ByBuyer = true; // a contractor's chart is of the buyer, else of the receiver
};
inline Entry<void(const SellViewRequest& request)> ExecuteSellIndexView;
inline Entry<void(const SellViewRequest& request)> ExecuteSellAgentView;

// The analysis of executed labour of one production order, modal.
inline Entry<void(TId commisionId)> ExecuteLabourTool;
