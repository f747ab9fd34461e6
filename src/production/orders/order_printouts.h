// The printouts of a production order. Each raises when the order is gone.
#pragma once

#include "core/types.h"

// The order sheet.
void PrintCommision(TId commisionId);
void PrintItemsNotIssued(TId commisionId);

// These two travel with the work, and carry bar codes of the order and its operations for the terminals.
// The circulation card.
void PrintProductionGuide(TId commisionId);
// The production guide.
void PrintCommisionGuide(TId commisionId);
