// The printout of a technology card or of a production order's card: its operations, each followed by its materials.
#pragma once

#include "data/technology/cards.h"

// A card that does not exist prints without lines.
void PrintLimitCard(const Limit& card);
void PrintCommisionCard(TId commisionId);
