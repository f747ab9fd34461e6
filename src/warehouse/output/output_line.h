// The line dialog of a production receipt and of its correction.
#pragma once

#include "warehouse/frame/line_request.h"

// Quantity up to the line's `DisposedCount`, price, location and batch. A firm that prices its output at cost types
// no price.
std::optional<TFlowItem> ExecuteContentPPW(const LineRequest& request);
