// Operational planning: the operations of open production orders in a work centre, what is planned and not yet
// executed, what is left to plan by the cards, and the planner's pending plan, registered as one PPN per order.
#pragma once

#include "core/types.h"

inline constexpr const char* ClosedOrderPlanningText = "Planowanie na zamknięte zlecenie nie jest możliwe";

void ShowWorkPlaning();
// For one open order, modal; refused with a message for an order that is closed or of another kind.
void ExecuteWorkPlaningFor(TId commisionId);
