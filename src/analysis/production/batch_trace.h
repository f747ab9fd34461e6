// Where the goods of document lines came from, and where the goods of receipts went: two modal lists over the walks of
// batch_trace_rules.h, and the search for an item's batches that opens them.
#pragma once

#include "core/types.h"

void ExecuteAnalizeComeFromFor(const TDatabaseIdArray& flowIds);
void ExecuteAnalizeContentedFor(const TDatabaseIdArray& flowIds);
void ShowAnalizePart();
