// What a warehouse can issue to a production order.
#pragma once

#include "warehouse/internal/card_issue_rules.h"

// The open lines of the order's card whose items have a stock card in the warehouse, in the order of the card.
TAddInfoList LoadOpenCardLines(TId commisionId, TId stockId);
