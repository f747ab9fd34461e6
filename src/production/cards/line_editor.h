// The dialog in which one line of a technology card is added or changed.
#pragma once

#include "data/technology/cards.h"

// The line id 0 adds a line, under the operation `parentId` when it is a material. A card that does not exist yet is
// created as given. Gives the id of the saved line.
std::optional<TId> ExecuteLimitEdit(const Limit& card, TId lineId, TId parentId = 0);
