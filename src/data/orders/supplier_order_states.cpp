#include "data/orders/supplier_order_states.h"

TOrderState SupplierOrderStateOf(const SupplierOrderProgress& progress)
{
    if (progress.Ordered <= 0)
        return TOrderState::Empty;
    if (!progress.Lacking)
        return TOrderState::Closed;
    if (progress.Received > 0)
        return TOrderState::InProgress;
    if (progress.AcceptDate > 0)
        return TOrderState::Confirmed;
    if (progress.SendDate > 0)
        return TOrderState::Sent;
    return TOrderState::Created;
}
