// The list of customer orders that the order analyses tick.
#pragma once

#include "analysis/orders/order_state_queries.h"
#include "ui/lists/list_view.h"

ColumnsOf<CustomerOrderRow> CustomerOrderColumns(bool withInfo);
ListOptions<CustomerOrderRow> CustomerOrderOptions();
