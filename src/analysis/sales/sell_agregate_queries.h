// The sums of the cross-section analyses: the sales of a period by the item at a level and by whichever of the
// salesperson, the buyer, the receiver and a property of the buyer or receiver the key holds.
#pragma once

#include "analysis/sales/aggregate_key.h"
#include "analysis/sales/sales_filter.h"

struct AgregateFilter {
    SalesFilter Sales;
    AgregateLevel Level = AgregateLevel::Types;
    AgregateKey Key = CrossSectionKey;
    KeyKind Kind = KeyKind::CrossSection;
    // The property group whose values the buyer (or, ByReceiver, the receiver) carries; 0 for none.
    TId PropertyGroupId = 0;
    bool ByReceiver = false;
};

// A correction counts under the salesperson, buyer and receiver of the invoice that it corrects. In no order.
std::vector<AgregateSum> LoadAgregateSums(const AgregateFilter& filter);
