// The register of orders to suppliers, which is also their picker.
#pragma once

#include "entries/orders.h"

#include <QString>

void ShowSupplierOrders();
std::optional<TId> PickSupplierOrder(const OrderPicking& picking);
// The message's text is the order's id.
void ExecuteExOrdersFromMessage(const QString& text);
