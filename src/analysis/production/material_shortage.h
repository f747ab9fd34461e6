// What the ticked open production orders still need that the free stock does not cover, item by item, valued at the
// catalogue price, with what is itself under production.
#pragma once

#include <QString>

void ShowAnalizeStockMin();
// For the orders whose ids another workstation sent, "7,9", modally.
void ExecuteAnalizeStockMinFromMessage(const QString& text);
