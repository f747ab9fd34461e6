// Customers' and suppliers' orders and reservations for tests, as plain rows.
#pragma once

#include "data/orders/reservations.h"

struct TestOrderLine {
    TId ItemId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    TPercent Discount = 0; // of a customer's line, which has the first VAT rate
    TId UnitId = 0;        // of a supplier's line; 0 for the item's own
};

// Numbered from 1, with the code "ZAM" and "DOS".
TId AddOrder(TId agentId, const std::vector<TestOrderLine>& lines);
TId AddExOrder(TId agentId, const std::vector<TestOrderLine>& lines);

void AddReservation(const ReservationRow& reservation);
