#include "data/orders/order_states.h"

const CodeTable<TCustomerOrderStatus, QString, 4> CustomerOrderStatusNames{{{
    "puste",
    "wpłynęło",
    "w toku",
    "zamknięte",
}}};

TCustomerOrderStatus CustomerOrderStatusOf(const CustomerOrderProgress& progress)
{
    if (progress.Lines == 0)
        return TCustomerOrderStatus::Empty;
    if (progress.Closed)
        return TCustomerOrderStatus::Closed;
    return progress.Started ? TCustomerOrderStatus::InProgress : TCustomerOrderStatus::Received;
}
