// The register of customer orders, which is also their picker.
#pragma once

#include "entries/orders.h"

#include <QString>

void ShowCustomerOrders();
std::optional<TId> PickCustomerOrder(const OrderPicking& picking);
// The message's text is the order's id.
void ExecuteOrdersFromMessage(const QString& text);
