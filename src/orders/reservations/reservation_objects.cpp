#include "orders/reservations/reservation_objects.h"

#include "entries/orders.h"
#include "masterdata/dictionaries/warehouse_list.h"
#include "production/orders/order_editor.h"

QString ObjectKindCaption(TReservationObject kind)
{
    switch (kind) {
    case TReservationObject::Order:
        return "Zamówienie od odbiorcy";
    case TReservationObject::CommisionNeed:
        return "Karta zleceniowa";
    case TReservationObject::ExOrder:
        return "Zamówienie do dostawcy";
    case TReservationObject::CommisionSupply:
        return "Zlecenie produkcyjne";
    case TReservationObject::Stock:
        return "Magazyn";
    }
    return {};
}

Icon ObjectGlyph(TReservationObject kind)
{
    switch (kind) {
    case TReservationObject::Order:
        return Icon::Order;
    case TReservationObject::CommisionNeed:
    case TReservationObject::CommisionSupply:
        return Icon::Production;
    case TReservationObject::ExOrder:
        return Icon::Purchase;
    case TReservationObject::Stock:
        return Icon::Warehouse;
    }
    return Icon::Open;
}

ReservationObjectView ViewObject(TReservationObject kind, TId id)
{
    std::optional<ObjectCaption> caption;
    switch (kind) {
    case TReservationObject::Order:
        caption = GetOrderCaption(id);
        break;
    case TReservationObject::CommisionNeed:
    case TReservationObject::CommisionSupply:
        caption = GetCommisionCaption(id);
        break;
    case TReservationObject::ExOrder:
        caption = GetExOrderCaption(id);
        break;
    case TReservationObject::Stock:
        caption = GetStockCaption(id);
        break;
    }
    const ObjectCaption shown = caption.value_or(ObjectCaption{});
    return {shown.Symbol, shown.Name, shown.Retail};
}

bool CanOpenObject(TReservationObject kind)
{
    switch (kind) {
    case TReservationObject::Order:
        return bool(EditOrder);
    case TReservationObject::ExOrder:
        return bool(EditExOrder);
    default:
        return true;
    }
}

void OpenObject(TReservationObject kind, TId id, CommisionOpening commision)
{
    if (id <= 0 || !CanOpenObject(kind))
        return;
    switch (kind) {
    case TReservationObject::Order:
        EditOrder(id);
        break;
    case TReservationObject::CommisionNeed:
    case TReservationObject::CommisionSupply:
        if (commision == CommisionOpening::WithCard)
            ExecuteCommisionEdit(id);
        else
            EditCommisionHeader(id);
        break;
    case TReservationObject::ExOrder:
        EditExOrder(id);
        break;
    case TReservationObject::Stock:
        EditStock(id);
        break;
    }
}

TReservationObject ConsumerKind(const ReservationRow& row)
{
    return row.OrderId > 0 ? TReservationObject::Order : TReservationObject::CommisionNeed;
}

TId ConsumerId(const ReservationRow& row)
{
    return row.OrderId > 0 ? row.OrderId : row.CommisionId;
}

TReservationObject SourceKind(const ReservationRow& row)
{
    return row.ExOrderId > 0       ? TReservationObject::ExOrder
           : row.ExCommisionId > 0 ? TReservationObject::CommisionSupply
                                   : TReservationObject::Stock;
}

TId SourceId(const ReservationRow& row)
{
    return row.ExOrderId > 0 ? row.ExOrderId : row.ExCommisionId > 0 ? row.ExCommisionId : row.ExStockId;
}
