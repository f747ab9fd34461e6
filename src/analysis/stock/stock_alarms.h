// The items of a warehouse below their minimum or above their maximum: a parameter dialog and its printout.
#pragma once

#include "analysis/stock/stock_alarm_queries.h"

// For the warehouse, or with 0 for the one chosen last time.
void ExecuteAnalizeStockMinMax(TId stockId);
void PrintStockAlarms(const StockAlarmFilter& filter);
