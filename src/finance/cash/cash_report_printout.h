// The printout of a cash report: the cash box's payments of the period between its two balances.
#pragma once

#include "core/types.h"

void PrintDocCashBoxReport(TId reportId);
