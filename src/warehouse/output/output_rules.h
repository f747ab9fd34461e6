// What may be received from a production order, and at what price.
#pragma once

#include "data/documents/document.h"

struct CommisionInfo;

// A finished good for PW and ZPW, a semi-product for PP and ZPP.
TIndexKind OutputKindOf(TDocType docType);
// ZPP and ZPW receive what a contractor has made.
bool IsSubcontracted(TDocType docType);

// A new line of the order's product, for all that the order lacks after `lines`.
TFlowItem OutputLine(const CommisionInfo& order, const TFlowList& lines, TMoney price);

// The line with its limit in `DisposedCount`, and cut down to it: what the order lacks after the lines other than
// `index`, and a quarter of the order more when `tolerant`.
TFlowItem WithOutputLimit(TFlowItem line, const CommisionInfo& order, const TFlowList& lines, int index, bool tolerant);

// The order's cost so far, spread over the quantity that it still lacks.
TMoney OutputCostPrice(TMoney cost, TQuantity open);
