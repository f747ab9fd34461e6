// The sums of a group window.
#pragma once

#include "data/documents/document.h"

// What the documents still amount to after corrections and returns: one line for each item and price, by item code.
TFlowList LoadGroupedLines(const TDatabaseIdArray& documentIds);
