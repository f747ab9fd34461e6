#include "orders/customer/order_list.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "data/orders/customer_orders.h"
#include "orders/customer/order_editor.h"
#include "orders/frame/order_list_window.h"

namespace {

using Order = TOrderData;

constexpr int PickedColumns = 2;
constexpr int UrgentDays = 2;
constexpr QColor DueTomorrowColor{0xFE, 0x7F, 0x00};
constexpr QColor ReceivedColor{0x00, 0x80, 0x00};
constexpr TIndexKinds OrderedKinds{TIndexKind::RawMaterial, TIndexKind::SemiProduct, TIndexKind::Product,
                                   TIndexKind::Goods,       TIndexKind::Tool,        TIndexKind::OwnService};

CellStyle StatusStyle(const Order& order)
{
    switch (order.Status) {
    case TCustomerOrderStatus::Empty:
        return {.Italic = true, .Color = Qt::red};
    case TCustomerOrderStatus::Received:
        return {.Italic = true, .Color = ReceivedColor};
    default:
        return {};
    }
}

// A date of an open order that is near or past.
RowField<Order, CellStyle> DueStyle(TDay Order::*date)
{
    return [date](const Order& order) -> CellStyle {
        const TDay daysLeft = order.*date - Today();
        if (order.Closed || order.*date <= 0 || daysLeft > UrgentDays)
            return {};
        return {.Bold = true, .Color = daysLeft <= 0 ? QColor(Qt::red) : daysLeft == 1 ? DueTomorrowColor : QColor()};
    };
}

ColumnsOf<Order> Columns()
{
    return {
        Col::Integer("Nr", &Order::Number)
            .Format([](qint64 number) { return QString::number(number); })
            .Style({.FixedPitch = true}),
        Col::Code("Symbol", &Order::Code),
        Col::Text("Nabywca", &Order::PayAgentName),
        Col::Text("Odbiorca", &Order::AgentName),
        Col::Text("Symbol obcy", &Order::AgentCode),
        Col::Date("Data otwarcia", &Order::RegDate).Style({.FixedPitch = true}),
        Col::Date("Termin realizacji", &Order::DoneDate)
            .Style({.FixedPitch = true})
            .StyleBy(DueStyle(&Order::DoneDate)),
        Col::Date("Pierwsza dostawa", &Order::FirstDelivery)
            .Style({.FixedPitch = true})
            .StyleBy(DueStyle(&Order::FirstDelivery)),
        Col::Text("Status", [](const Order& order) { return CustomerOrderStatusNames[order.Status]; })
            .Tight()
            .SortBy([](const Order& order) { return static_cast<qint64>(order.Status); })
            .StyleBy(StatusStyle),
        Col::Text("Uwagi", &Order::Info),
    };
}

QString Caption(const Order& order)
{
    return QString::number(order.Number) + '-' + order.Code;
}

RowDetails ReadDetails(const Order& order)
{
    const std::vector<OrderLineTerms> lines = LoadCustomerOrderTerms(order.Id);
    if (lines.empty())
        return {.Caption = Caption(order)};
    const OrderAmounts total = OrderTotal(lines);
    return {.Caption = Caption(order),
            .Values = {order.AgentKey, FormatDecimal2(total.Net), FormatDecimal2(total.Gross),
                       FormatDecimal1(order.Discount) + '%'}};
}

class TAOrders : public OrderListWindow<Order> {
public:
    static constexpr TRights RequiredRights{TRight::CustomerOrdersView, TRight::CustomerOrdersEdit,
                                            TRight::DocumentsEdit, TRight::Invoicing};

    explicit TAOrders(bool picking = false)
        : OrderListWindow({
              .List = {.Name = "TAOrders",
                       .Caption = "Zamówienia odbiorców ...",
                       .MinimumSize = {640, 330},
                       .Columns = Columns(),
                       .MarkedColumns = picking ? PickedColumns : 0,
                       .Load =
                           [this] {
                               return LoadCustomerOrderList({ShowsOpen(), ShowsClosed(), FilterItemId()});
                           },
                       .Actions = {.Edit = EditCustomerOrder,
                                   .Delete = DeleteCustomerOrder,
                                   .DeleteRights = OrderEditRights,
                                   .AddCaption = "Nowe",
                                   .ExportButton = false,
                                   .EditHint = "Nagłówek zamówienia",
                                   .RefreshCaption = "Odswież"}},
              .StateFilter = true,
              .ItemKinds = OrderedKinds,
              .ToDeliver = &Order::ToDeliver,
              .Ordered = &Order::Ordered,
              .Details = {{"Kod", "Netto", "Brutto", "Rabat"}, {0, 1}},
              .ReadDetails = ReadDetails,
              .Lines = {.Run = [](TId id) { ExecuteOrderContain(id); },
                        .Ready = [] { return bool(ExecuteOrderContain); }},
              .LinesHint = "Lista zamówionych:\n- wyrobów, półwyrobów,\n- towarów, surowców, narzędzi\n- usług",
              .Print = {.Choices = {{"MnuWithPrices", "Z cenami", "Zamówienie, na wydruku ujawnij ceny", 0},
                                    {"MnuWithoutPrices", "Bez cen", "Zamówienie, na wydruku nie pokazuj cen", 1}},
                        .Run = [](TId id, int kind) { PrintOrder(id, kind); },
                        .Ready = [] { return bool(PrintOrder); }},
              .Files = TShortcutGroup::CustomerOrder,
              .FileValues =
                  [](const Order& order) {
                      return QStringList{QString::number(order.Id), Caption(order)};
                  },
          })
    {
        SetFirstSize({1180, 620});
        OrderMenu({"BtnAdd", "BtnEdit", "BtnList", "BtnDelete", "MnuRefresh", "BtnExport", "BtnPrint", "BtnShortcut"});
    }

    void StartOn(TId id) { FirstFocus = id; }
};

} // namespace

void ShowCustomerOrders()
{
    ShowSingle<TAOrders>();
}

std::optional<TId> PickCustomerOrder(const OrderPicking& picking)
{
    const auto window = BuildWindow<TAOrders>(true);
    if (!window)
        return {};
    window->ShowStates(picking.ShowOpen, picking.ShowClosed);
    RowFilter<Order> filter;
    if (picking.Accepts)
        filter = [&picking](const Order& order) {
            return picking.Accepts({.Id = order.Id, .AgentId = order.AgentId, .IsOpen = !order.Closed});
        };
    const std::optional<Order> picked = window->Pick(picking.Current, filter);
    return picked ? std::optional(picked->Id) : std::nullopt;
}

void ExecuteOrdersFromMessage(const QString& text)
{
    const auto window = BuildWindow<TAOrders>();
    if (!window)
        return;
    window->ShowStates(true, true);
    window->StartOn(TextToInt64(text));
    window->ShowModal();
}
