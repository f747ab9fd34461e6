// The papers of the feasibility of customer orders: the list of the ticked orders, alone or followed by the table of
// what each item needs, holds, expects and lacks.
#pragma once

#include "analysis/orders/order_feasibility_queries.h"
#include "analysis/orders/order_state_queries.h"

struct FeasibilityPaper {
    TDay From = 0;
    TDay To = 0;
    bool Open = true;
    bool Closed = false;
    std::vector<CustomerOrderRow> Orders; // in the order printed
};

void PrintOrderList(const FeasibilityPaper& paper);
void PrintOrderFeasibility(const FeasibilityPaper& paper, const std::vector<FeasibilityRow>& items,
                           const QString& maskText);
