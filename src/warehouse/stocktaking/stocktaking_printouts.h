// The printouts of one warehouse's stocktaking. Only compared items appear on them.
#pragma once

#include "core/types.h"

// What was counted, portion by portion, with room for the committee's signatures.
void PrintRemanentSheet(TId stockId);
// Shortages, surpluses and mismatches of value, with the sums of each.
void PrintRemanentDifferences(TId stockId);
void PrintRemanentSummary(TId stockId);
