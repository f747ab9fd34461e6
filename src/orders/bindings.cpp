#include "orders/bindings.h"

#include "entries/menu.h"
#include "entries/messages.h"
#include "entries/orders.h"
#include "orders/assortment/supplier_assortment.h"
#include "orders/customer/order_editor.h"
#include "orders/customer/order_list.h"
#include "orders/generator/order_generator.h"
#include "orders/generator/total_generator_window.h"
#include "orders/lines/customer_order_lines.h"
#include "orders/lines/offer_lines.h"
#include "orders/lines/supplier_order_lines.h"
#include "orders/offers/offer_list.h"
#include "orders/printouts/customer_papers.h"
#include "orders/printouts/supplier_papers.h"
#include "orders/requests/request_list.h"
#include "orders/reservations/reservation_window.h"
#include "orders/supplier/supplier_order_editor.h"
#include "orders/supplier/supplier_order_list.h"

void BindOrderEntries()
{
    MenuOpeners[TMenuItem::Orders] = ShowCustomerOrders;
    MenuOpeners[TMenuItem::EmOrders] = ShowOffers;
    MenuOpeners[TMenuItem::ImOrders] = ShowOfferRequests;
    MenuOpeners[TMenuItem::ExOrders] = ShowSupplierOrders;
    MenuOpeners[TMenuItem::ExOrderMediator] = ShowExOrderMediator;
    MenuOpeners[TMenuItem::TotalGenerator] = ShowTotalGenerator;
    ExecuteTotalGenerator = ExecuteTotalGeneratorFor;
    MessageOpeners[TMessageKind::CustomerOrder] = ExecuteOrdersFromMessage;
    MessageOpeners[TMessageKind::SupplierOrder] = ExecuteExOrdersFromMessage;

    PickOrder = PickCustomerOrder;
    EditOrder = [](TId id) { return EditCustomerOrder(id).has_value(); };
    ExecuteOrderContain = ExecuteCustomerOrderContain;
    PrintOrder = PrintCustomerOrder;
    ExecuteEmOrderContain = ExecuteOfferContain;
    PrintDocEmOrder = PrintOffer;
    ExecuteReservationWait = ExecuteReservationWindow;

    PickExOrder = PickSupplierOrder;
    EditExOrder = [](TId id) { return EditSupplierOrder(id).has_value(); };
    EditExOrderPreset = EditSupplierOrderPreset;
    ExecuteExOrderContain = ExecuteSupplierOrderContain;
    OrderFromSupplier = OrderItemFromSupplier;
    PickExKwant = PickSupplierAssortment;
    ExecuteIndexSuppliers = ShowItemSuppliers;
    PickIndexSupplier = PickItemSupplier;
    PrintDocExOrder = PrintSupplierOrder;
    OpenExOrderMail = MailSupplierOrder;
}
