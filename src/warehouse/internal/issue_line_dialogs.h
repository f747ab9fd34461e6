// The lines of issues to a production order.
#pragma once

#include "warehouse/frame/line_request.h"

// Against a line of the order's card, with its item or a replacement, or outside the card.
std::optional<TFlowItem> ExecuteContentRW(const LineRequest& request);
// Always outside the card.
std::optional<TFlowItem> ExecuteContentRWD(const LineRequest& request);
