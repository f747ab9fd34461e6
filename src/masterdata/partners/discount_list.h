// Every item that can be sold, with the conditions agreed with one customer.
#pragma once

#include "core/types.h"

#include <optional>

// Gives an item only in select mode.
std::optional<TId> PickAgentDiscount(TId agentId, TId currentItemId = 0, bool selectMode = false);
