// One window from which everything kept or reckoned about a contractor is reached.
#pragma once

#include "core/types.h"

void ExecuteAgentService(TId agentId);
