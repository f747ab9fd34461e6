// The read of the stock alarms: the items of a warehouse whose stock is below their card's minimum or above its
// maximum.
#pragma once

#include "analysis/stock/stock_alarm_rows.h"
#include "data/items/item_sql.h"

struct StockAlarmFilter {
    TId StockId = 0;
    QString Mask; // see ItemMaskCondition
    TAlarmPercent Percent = 0;
};

struct TStockAlarmItem {
    TId Id = 0; // the item's
    ItemLabel Item;
    AlarmLevels Levels;
};

// In the order of the codes. The stock is that of the item's stock rows in the warehouse, 0 without any.
std::vector<TStockAlarmItem> LoadStockAlarms(const StockAlarmFilter& filter);
