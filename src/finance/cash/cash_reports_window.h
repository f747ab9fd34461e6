// The cash reports of a year, and the dialog that registers a new one.
#pragma once

#include "core/types.h"

#include <optional>

void ShowCashBoxReports();
// The new report's id, once one is registered. sourceId 0 leaves the cash box to choose.
std::optional<TId> ExecuteCashBoxReportEdit(TId sourceId);
