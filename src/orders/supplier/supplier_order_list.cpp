#include "orders/supplier/supplier_order_list.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "data/orders/supplier_orders.h"
#include "orders/frame/order_list_window.h"
#include "orders/supplier/supplier_order_editor.h"

namespace {

using Order = TExOrderData;

constexpr int PickedColumns = 3;
constexpr int UrgentDays = 2;
constexpr QColor DueTomorrowColor{0xFE, 0x7F, 0x00};
constexpr QColor WaitingColor{0x00, 0x80, 0x00};
constexpr TIndexKinds OrderedKinds{TIndexKind::RawMaterial, TIndexKind::Goods, TIndexKind::Tool,
                                   TIndexKind::ExternalService};
constexpr TRights ListRights{TRight::SupplierOrdersView, TRight::SupplierOrdersEdit, TRight::OrderGeneration};

const std::vector<MenuChoice> PrintKinds{
    {"MnuWithPrices", "&Zamówienie", "Zamówienie, na wydruku ujawnij ceny", 3},
    {"MnuWithoutPrices", "Zamówienie bez &Cen", "Zamówienie, na wydruku nie pokazuj cen", 2},
    {"MnuOfferRequest", "Zapytanie &Ofertowe", "Zapytanie ofertowe, na wydruku nie pokazuj cen", 0},
};

CellStyle StateStyle(const Order& order)
{
    switch (order.State) {
    case TOrderState::Empty:
        return {.Italic = true, .Color = Qt::red};
    case TOrderState::Created:
    case TOrderState::Sent:
        return {.Italic = true, .Color = WaitingColor};
    default:
        return {};
    }
}

// The promised delivery of an open order, when it is near or past.
CellStyle DueStyle(const Order& order)
{
    const TDay daysLeft = order.AcceptDate - Today();
    if (order.State == TOrderState::Closed || order.AcceptDate <= 0 || daysLeft > UrgentDays)
        return {};
    return {.Bold = true, .Color = daysLeft <= 0 ? QColor(Qt::red) : daysLeft == 1 ? DueTomorrowColor : QColor()};
}

ColumnsOf<Order> Columns()
{
    return {
        Col::Integer("Nr", &Order::Number)
            .Format([](qint64 number) { return QString::number(number); })
            .Style({.FixedPitch = true}),
        Col::Code("Symbol", &Order::Code),
        Col::Text("Dostawca", &Order::AgentName),
        Col::Date("Wysłano", &Order::SendDate).Style({.FixedPitch = true}),
        Col::Date("Realizacja", &Order::AcceptDate).Style({.FixedPitch = true}).StyleBy(DueStyle),
        Col::Text("Status", [](const Order& order) { return OrderStateNames[order.State]; })
            .Tight()
            .SortBy([](const Order& order) { return static_cast<qint64>(order.State); })
            .StyleBy(StateStyle),
        Col::Text("Uwagi", [](const Order& order) { return QString(order.Info).replace('\r', ' '); }),
    };
}

QString Caption(const Order& order)
{
    return QString::number(order.Number) + '-' + order.Code;
}

// An order without lines shows no sum, never that of the order focused before.
RowDetails ReadDetails(const Order& order)
{
    const SupplierOrderTotal total = GetSupplierOrderTotal(order.Id);
    return {.Caption = Caption(order),
            .Values = {order.AgentCode, total.HasLines ? FormatDecimal2(total.Net) : QString(), total.ValutCode}};
}

class TAExOrders : public OrderListWindow<Order> {
public:
    static constexpr TRights RequiredRights = ListRights;

    explicit TAExOrders(bool picking = false)
        : OrderListWindow({
              .List = {.Name = "TAExOrders",
                       .Caption = "Zamówienia do dostawców ...",
                       .MinimumSize = {640, 230},
                       .Columns = Columns(),
                       .MarkedColumns = picking ? PickedColumns : 0,
                       .Load =
                           [this] {
                               return LoadSupplierOrderList({ShowsOpen(), ShowsClosed(), FilterItemId()});
                           },
                       .Actions = {.Edit = EditSupplierOrder,
                                   .Delete = DeleteSupplierOrder,
                                   .DeleteRights = SupplierOrderEditRights,
                                   .AddCaption = "Nowe",
                                   .ExportBefore = "BtnPrint",
                                   .EditHint = "Nagłówek zamówienia",
                                   .RefreshCaption = "Odswież"}},
              .StateFilter = true,
              .ItemKinds = OrderedKinds,
              .ToDeliver = &Order::ItemRemain,
              .Ordered = &Order::ItemCount,
              .Details = {{"Kod", "Netto", "Waluta"}, {0, 1}},
              .ReadDetails = ReadDetails,
              .Lines = {.Run = [](TId id) { ExecuteExOrderContain(id); },
                        .Ready = [] { return bool(ExecuteExOrderContain); }},
              .Print = {.Choices = PrintKinds,
                        .Run = [](TId id, int kind) { PrintDocExOrder(id, kind); },
                        .Ready = [] { return bool(PrintDocExOrder); }},
              .Files = TShortcutGroup::SupplierOrder,
              .FileValues =
                  [](const Order& order) {
                      return QStringList{QString::number(order.Id), Caption(order)};
                  },
          })
    {
        SetFirstSize({1000, 560});
        PlaceBefore(findChild<Command*>("BtnPrint"), findChild<Command*>("BtnShortcut"));
        OrderMenu({"BtnAdd", "BtnEdit", "BtnList", "BtnDelete", "MnuRefresh", "BtnShortcut"});
        // The printout's kind goes into the mail; the key has no button.
        AddCommand({.Name = "BtnSend",
                    .Caption = "Wyślij",
                    .Key = Qt::Key_F11,
                    .Enabled = WithRow([] { return bool(OpenExOrderMail); }),
                    .Run = [this] {
                        const StoredChoice kind{Stored(), "BtnPrint.Tag", PrintKinds};
                        OpenExOrderMail(VList->FocusedId(), static_cast<int>(kind.Value()));
                    }});
    }

    void StartOn(TId id) { FirstFocus = id; }
};

} // namespace

void ShowSupplierOrders()
{
    ShowSingle<TAExOrders>();
}

std::optional<TId> PickSupplierOrder(const OrderPicking& picking)
{
    const auto window = BuildWindow<TAExOrders>(true);
    if (!window)
        return {};
    window->ShowStates(picking.ShowOpen, picking.ShowClosed);
    RowFilter<Order> filter;
    if (picking.Accepts)
        filter = [&picking](const Order& order) {
            return picking.Accepts(
                {.Id = order.Id, .AgentId = order.AgentId, .IsOpen = order.State != TOrderState::Closed});
        };
    const std::optional<Order> picked = window->Pick(picking.Current, filter);
    return picked ? std::optional(picked->Id) : std::nullopt;
}

void ExecuteExOrdersFromMessage(const QString& text)
{
    const auto window = BuildWindow<TAExOrders>();
    if (!window)
        return;
    window->ShowStates(true, true);
    window->StartOn(TextToInt64(text));
    window->ShowModal();
}
