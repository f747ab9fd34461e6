// The reads of the monthly sales charts.
#pragma once

#include "analysis/charts/month_series.h"
#include "entries/analyses.h"

// The quantity of the request's item sold per month, in thousandths of its base unit.
std::vector<MonthTotal> LoadItemMonths(const SellViewRequest& request);
// The net sales per month to the buyer (ByBuyer) or the receiver of the request, in thousandths of the currency.
std::vector<MonthTotal> LoadAgentMonths(const SellViewRequest& request);
