#include "orders/supplier/supplier_order_editor.h"

#include "data/orders/supplier_orders.h"
#include "orders/customer/order_editor.h"

namespace {

const SupplierHeaderShape SupplierOrderHeaderShape{.Name = "TAExOrderEdit",
                                                   .Caption = " Edycja zamówienia ...",
                                                   .Rights = SupplierOrderEditRights,
                                                   .Writes = {InsertSupplierOrder, UpdateSupplierOrder},
                                                   .Read = GetSupplierOrder,
                                                   .SupplierFixed = true};

} // namespace

std::optional<TId> EditSupplierOrder(TId id)
{
    return EditSupplierHeader(SupplierOrderHeaderShape, id);
}

std::optional<TId> EditSupplierOrderPreset(const QString& code, const QString& info, TId supplierId, TId valutId)
{
    return EditSupplierHeader(SupplierOrderHeaderShape, 0,
                              {.Code = code, .AgentId = supplierId, .ValutId = valutId, .Info = info});
}
