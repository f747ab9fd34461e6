// The contents of one technology card or template. Every change is written at once.
#pragma once

#include "core/types.h"

// An item that has no such card opens on an empty one.
void ExecuteLimitContain(TId productId, bool isTemplate = false);
