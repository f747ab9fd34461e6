// Everything done with one production order from one place: its card, planning, automatic documents, fast
// production, its analyses, its documents and its printed guides.
#pragma once

#include "core/types.h"

void ExecuteCommisionServiceFor(TId commisionId, bool forProduct);
// The documents linked to the order, to show or print.
void ExecuteCommisionDocs(TId commisionId);
// The documents that the order still needs, each opened filled in; modal for one order.
void ExecuteAutoCommision(TId commisionId);
// The same for any open order chosen in it.
void ShowAutoCommision();
