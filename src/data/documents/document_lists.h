// The documents that a return can be made against, and the contractors whose documents wait for an invoice.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

// Look-ups of the documents of one kind that are not corrections, by number. Only this year's, unless said otherwise.
LookupList LoadDocumentSourceList(TDocType docType, TId stockId);
LookupList LoadCommisionSourceList(TDocType docType, TId stockId, TId commisionId);
LookupList LoadCommisionSourceListAnyStock(TDocType docType, TId commisionId);
LookupList LoadEmployerSourceList(TDocType docType, TId stockId, TId employerId, bool allYears);
// Of any year; of one order when `orderId` is not 0.
LookupList LoadAgentSourceList(TDocType docType, TId stockId, TId agentId, TId orderId);

// The contractors that have a recent WZ or SU without an invoice that corrections have not emptied.
TDatabaseIdArray LoadAgentsAwaitingInvoice();
