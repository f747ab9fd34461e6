// The lines issued to a production order beside the lines of its card that they cover.
#pragma once

#include "core/types.h"

void ShowCommisionFlow();
void ExecuteCommisionFlowFor(TId commisionId);
