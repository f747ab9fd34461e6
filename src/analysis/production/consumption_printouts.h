// What production orders consumed, as four printouts of the one valued line stream: every document line grouped by
// order, the items of each order, the orders, and the orders' keys. Returns count against the consumption.
#pragma once

#include "analysis/production/consumption_queries.h"

void PrintIntakeByDocuments(const ConsumptionFilter& filter);
void PrintIntakeByItems(const ConsumptionFilter& filter);
void PrintIntakeByOrders(const ConsumptionFilter& filter);
void PrintIntakeByKeys(const ConsumptionFilter& filter);
