// The list of the items that may be issued in place of a technology card's material.
#pragma once

#include "core/types.h"

void ExecuteLimitReplacements(TId contentId);
