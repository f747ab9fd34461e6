#include "orders/bindings.h"

#include "entries/menu.h"
#include "entries/messages.h"
#include "entries/orders.h"
#include "orders/customer/order_editor.h"
#include "orders/customer/order_list.h"
#include "orders/generator/order_generator.h"
#include "orders/lines/customer_order_lines.h"
#include "orders/offers/offer_list.h"
#include "orders/printouts/customer_papers.h"
#include "orders/reservations/reservation_window.h"

void BindOrderEntries()
{
    MenuOpeners[TMenuItem::Orders] = ShowCustomerOrders;
    MenuOpeners[TMenuItem::EmOrders] = ShowOffers;
    MenuOpeners[TMenuItem::ExOrderMediator] = ShowExOrderMediator;
    MessageOpeners[TMessageKind::CustomerOrder] = ExecuteOrdersFromMessage;

    PickOrder = PickCustomerOrder;
    EditOrder = [](TId id) { return EditCustomerOrder(id).has_value(); };
    ExecuteOrderContain = ExecuteCustomerOrderContain;
    PrintOrder = PrintCustomerOrder;
    ExecuteReservationWait = ExecuteReservationWindow;
}
