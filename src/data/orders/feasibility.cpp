#include "data/orders/feasibility.h"

Feasibility FeasibilityOf(const FeasibilityFacts& facts)
{
    return {.Ordered = facts.Ordered,
            .Need = facts.Ordered - facts.ReservedForOrders,
            .Available = facts.Stock - facts.ReservedOnStock,
            .Expected = (facts.InProduction - facts.ReservedOnProduction) +
                        (facts.OnSupplierOrders - facts.ReservedOnSupplierOrders),
            .Minimum = facts.Minimum};
}
