// The batches of one item with their latest use, which is also their picker.
#pragma once

#include "entries/production.h"

void ShowBaseParts();
std::optional<TId> PickFromBaseParts(const PartPicking& picking);
