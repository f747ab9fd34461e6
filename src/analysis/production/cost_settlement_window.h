// The cost settlement of sales, of production, of production orders and of the stock, in five modes.
#pragma once

#include "core/types.h"

#include <QString>

// 0 sales, 1 production of a period, 2 issues and 3 production of chosen orders, 4 stock of chosen warehouses.
void ExecuteAnalizeSplitWZ(int mode);
// Mode 2 or 3 for one production order, which cannot be changed.
void ExecuteAnalizeSplitForCommisionFor(int mode, TId commisionId);
// The warehouses ticked; `text` their codes, `hint` one per line. False when the user gives up.
bool PickStockIds(TDatabaseIdArray& ids, QString& text, QString& hint);
