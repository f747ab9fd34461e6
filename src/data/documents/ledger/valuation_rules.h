// What a valuation method decides when stock is booked. Each method is one row of answers, and the ledger and the
// windows ask only these questions of it.
#pragma once

#include "core/definitions/kinds.h"

// Which lot an issue takes first. Within a lot the oldest portion goes first.
enum class LotOrder { OldestFirst, NewestFirst };

struct ValuationRule {
    LotOrder Taking = LotOrder::OldestFirst;
    // A receipt joins the item's one lot, whose price becomes the weighted average, and goods taken back at their own
    // price reprice what is left. Any price then fits the lot.
    bool MergesLots = false;
    // Goods come in at the item's record price, and a receipt leaves that price as it is.
    bool FixedPrice = false;
};

// A method that the table does not know, or none, goes first in, first out.
const ValuationRule& ValuationRuleOf(TValuation method);
