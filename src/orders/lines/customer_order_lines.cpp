#include "orders/lines/customer_order_lines.h"

#include "entries/orders.h"
#include "entries/production.h"
#include "orders/customer/order_editor.h"
#include "orders/lines/order_lines_window.h"

namespace {

using Line = TOrderContainData;

using Row = ShownLine<Line>;

class TAOrderContain : public OrderLinesWindow<Line> {
public:
    static constexpr TRights RequiredRights{TRight::CustomerOrdersView, TRight::CustomerOrdersEdit};

    explicit TAOrderContain(TId orderId)
        : OrderLinesWindow({
              .Name = "TAOrderContain",
              .Caption = "Składniki zamówienia odbiorcy ...",
              .EditRights = OrderEditRights,
              .Heading = [orderId] { return GetCustomerOrderLinesHeading(orderId); },
              .Load = [orderId] { return LoadCustomerOrderLineRows(orderId); },
              .Quantities =
                  {
                      LineQuantityColumn("Zamówiono", &Line::Count),
                      LineQuantityColumn("Pozyskano", &Line::Waiting)
                          .OnlyIf(PositiveQuantity(&Line::Waiting))
                          .Hint("Rezerwacja w toku - ze zleceń lub zamówień do dostawców"),
                      LineQuantityColumn("Zarezerwowano", &Line::Reserved)
                          .OnlyIf(PositiveQuantity(&Line::Reserved))
                          .Hint("Rezerwacja w magazynie"),
                      LineQuantityColumn("Zrealizowano", &Line::Done)
                          .OnlyIf(PositiveQuantity(&Line::Done))
                          .Hint("Wydano odbiorcy -  WZ  lub wyprodukowano \"na magazyn\" - PW"),
                  },
              .Trailing =
                  {Col::Date("Ternin", [](const Row& row) { return qint64(row.Data.DoneDate); }).ListFont(),
                   Col::Text("Uwagi", [](const Row& row) { return row.Data.Info; }).Style({.FixedPitch = true})},
              .Edit = [orderId, items = std::make_shared<OfferedItems>(OrderedKinds)](
                          TId itemId) { return EditOrderLine(orderId, itemId, items); },
              .AddHint = "Dodaj zamawiany składnik:\n- wyrób, półwyrób\n- towar, surowiec, narzędzie\n- usługę",
              .Delete = [orderId](const TDatabaseIdArray& items) { return DeleteCustomerOrderLines(orderId, items); },
              .Source = {.Run =
                             [orderId](TId itemId) {
                                 ExecuteReservationWait(itemId, orderId, TReservationMode::OrderNeed);
                             },
                         .Ready = [] { return bool(ExecuteReservationWait); }},
              .SourceHint = "Pozyskaj składnik z: \n- zamówień do dostawców \n- zleceń produkcyjnych \n- rezerwuj w "
                            "magazynach",
              .Generator = {.Run = [orderId](TId) { ExecuteTotalGenerator(orderId, TGeneratorSource::CustomerOrder); },
                            .Ready = [] { return bool(ExecuteTotalGenerator); }},
              .GeneratorHint = "Generuj kompleksową obsługę zapotrzebowań:\n- zamówienia do dostawców\n- zlecenia "
                               "produkcyjne\n- rezerwuj w magazynie",
          })
    {
        OrderMenu({"BtnAdd", "BtnDelete", "BtnEdit", "MnuRefresh", "BtnReserve", "BtnGenerator"});
    }
};

const OrderLineEditorShape CustomerLine{
    .Name = "TAOrderContainEdit",
    .Setting = GetOrderLineSetting,
    .Line = GetOrderLine,
    .Insert = InsertCustomerOrderLine,
    .Update = UpdateCustomerOrderLine,
    .EditHeader = [](TId orderId) { EditOrder(orderId); },
};

} // namespace

std::optional<TId> EditOrderLine(TId orderId, TId itemId, SharedOfferedItems items)
{
    return EditOrderLineWith(CustomerLine, orderId, itemId, std::move(items));
}

void ExecuteCustomerOrderContain(TId orderId)
{
    if (const auto window = BuildWindow<TAOrderContain>(orderId))
        window->ShowModal();
}
