// The monthly sales charts of one item and of one contractor, opened modally from the sales analyses.
#pragma once

#include "entries/analyses.h"

void ExecuteSellIndexViewFor(const SellViewRequest& request);
void ExecuteSellAgentViewFor(const SellViewRequest& request);
