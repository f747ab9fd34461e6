#include "analysis/orders/supplier_order_state.h"

#include "analysis/frame/ticked_orders_window.h"
#include "analysis/orders/supplier_order_state_queries.h"
#include "core/dates.h"
#include "data/dictionaries/currencies.h"
#include "entries/orders.h"
#include "masterdata/dictionaries/currency_list.h"
#include "masterdata/partners/contractor_list.h"
#include "ui/controls.h"
#include "ui/edits/index_mask_edit.h"

namespace {

const QString MixedCurrencies = "różne waluty";

// Green while nothing is late or wrong, red when it is; bold for what is late and still lacks something.
CellStyle StyleOf(TSupplierStatus status)
{
    using enum TSupplierStatus;
    const QColor red(0xFF, 0x00, 0x00);
    const QColor green(0x00, 0x80, 0x00);
    switch (status) {
    case OpenNotSend:
    case OpenSend:
    case SendConfirmed:
    case ConfirmedNotSend:
        return {.Color = green};
    case InWay:
    case Closed:
        return {};
    case Empty:
        return {.Italic = true, .Color = red};
    case Expired:
    case InWayExpired:
        return {.Bold = true, .Color = red};
    case ClosedExpired:
    case Unknown:
        return {.Color = red};
    }
    return {};
}

// Every cell of both lists is in the fixed-pitch font, the texts too.
const CellStyle Fixed{.FixedPitch = true};
// "zamknięte opóźnione", the longest status, is not squeezed by the other columns.
constexpr int StatusWidth = 19;

template <class Row>
CellStyle StatusStyle(const Row& row)
{
    return StyleOf(row.Status);
}

template <class Row>
QString StatusText(const Row& row)
{
    return SupplierStatusText(row.Status);
}

template <class Row>
bool IsLate(const Row& row)
{
    return row.Delay > 0;
}

ColumnsOf<SupplierStateOrder> OrderColumns()
{
    using R = SupplierStateOrder;
    return {
        Col::Integer("Numer", &R::Number).Left(),
        Col::Code("Symbol", &R::Code),
        Col::Code("Dostawca", &R::SupplierCode),
        Col::Text("Nazwa", &R::SupplierName).Style(Fixed),
        Col::Date("Wysłano", &R::SendDate),
        Col::Date("Termin realizcji", &R::AcceptDate),
        Col::Text("Status", &StatusText<R>).Style(Fixed).StyleBy(&StatusStyle<R>).Width(StatusWidth),
        Col::Date("Ostatni PZ", &R::LastReceipt).Left(),
        Col::Integer("Opóźnienie", &R::Delay).OnlyIf(&IsLate<R>).Left(),
        Col::Code("Waluta", &R::ValutCode),
        Col::Text("Uwagi", &R::Info).Style(Fixed),
    };
}

// Reserved quantities are kept in the item's base unit, whatever the line's.
QString AllottedText(const SupplierStateLine& line)
{
    return line.Allotted > 0 ? FormatDecimal3(line.Allotted) + " " + line.Item.UnitCode : QString();
}

ColumnsOf<SupplierStateLine> LineColumns()
{
    using L = SupplierStateLine;
    const auto positive = [](auto field) { return [field](const L& line) { return std::invoke(field, line) > 0; }; };
    return {
        Col::Integer("Numer", &L::Number).Left(),
        Col::Code("Symbol", &L::Code),
        Col::Code("Dostawca", &L::SupplierCode),
        Col::Date("Wysłano", &L::SendDate),
        Col::Text("Status", &StatusText<L>).Style(Fixed).StyleBy(&StatusStyle<L>).Width(StatusWidth),
        Col::Code("Indeks", [](const L& line) { return line.Item.Code; }),
        Col::Text("Nazwa", [](const L& line) { return line.Item.Name; }).Style(Fixed),
        Col::Text("J.m.", &L::UnitCode).Tight().Style(Fixed),
        Col::Quantity("Zamówiono", &L::Ordered).OnlyIf(positive(&L::Ordered)),
        Col::Code("Przeznaczono", &AllottedText)
            .SortBy(&L::Allotted)
            .Right()
            .Hint("Zarezerwowano na zamówieniu, w jednostce podstawowej"),
        Col::Quantity("Przyjęto", &L::Received).OnlyIf(positive(&L::Received)),
        Col::Quantity("W drodze", &L::InWay).OnlyIf(positive(&L::InWay)),
        Col::Date("Ostatni PZ", &L::LastReceipt),
        Col::Date("Termin", &L::AcceptDate).Left(),
        Col::Integer("Opoźnienie", &L::Delay).OnlyIf(&IsLate<L>),
        Col::Text("Kod u dostawcy", &L::Sign).Style(Fixed),
        Col::Price("Cena", &L::Price).OnlyIf(positive(&L::Price)),
        Col::Price("Wartość", &L::Value).OnlyIf(positive(&L::Value)),
        Col::Price("Wartość niezr.", &L::InWayValue).OnlyIf(positive(&L::InWayValue)),
    };
}

TMoney PositiveValue(const SupplierStateLine& line)
{
    return std::max<TMoney>(line.Value, 0);
}

TMoney PositiveInWayValue(const SupplierStateLine& line)
{
    return std::max<TMoney>(line.InWayValue, 0);
}

class TAAnalizeSuppliers : public TickedOrdersWindow<SupplierStateOrder, SupplierStateLine> {
public:
    static constexpr TRights RequiredRights = TRight::OrderAnalysis;

    TAAnalizeSuppliers()
        : TickedOrdersWindow(
              {
                  .Columns = OrderColumns(),
                  .Load = [this] { return LoadSupplierOrders(Filter(), Today()); },
                  .Commands = OrderTickCommands::Toggle,
                  .CommandsAmongFilters = true,
                  .LinesReloadKeepsCommands = true,
              },
              {
                  .Name = "TAAnalizeSuppliers",
                  .Caption = "Analiza stanu zamówień dostawców ...",
                  .MinimumSize = {790, 350},
                  .FirstSize = {1000, 600},
                  .ListCaption = "&Lista składników zamówień",
                  .Columns = LineColumns(),
                  .List = {.ByIndex = true},
                  .Sums = {{"ESumCnt", "Zamówiono (wartość)", &PositiveValue},
                           {"ESumDif", "Niezrealizowano (wartość)", &PositiveInWayValue}},
                  .SumsUnit = [this] { return TickedCurrency(); },
                  .SumsInstead = [this] { return OneCurrency() ? QString() : MixedCurrencies; },
                  .View = [](const SupplierStateLine& line) { return ExecuteExOrderContain(line.OrderId), false; },
                  .CanView = [](const SupplierStateLine&) { return bool(ExecuteExOrderContain); },
                  .ViewName = "BtnShow",
                  .ViewKey = Qt::Key_F7,
                  .ViewHint = "Pokaż szczegóły zamówienia",
              },
              [this](const TDatabaseIdArray& orderIds) {
                  return LoadSupplierOrderLines({.OrderIds = orderIds, .ItemMask = EIndex->Value()}, Today());
              })
    {
        KeepOneChecked(BtnFilterA, BtnFilterC);
        for (auto* box : {BtnFilterA, BtnFilterC})
            ReloadOrdersOn(box);
        for (auto* date : {EFrDate, EToDate, EAcceptDate})
            ReloadOrdersOn(date);
        ReloadOrdersOn(EAgent);
        ReloadOrdersOn(EValut);
        ReloadLinesOn(EIndex);
        AddHeader(Column{
            Row{BtnFilterA, BtnFilterC, Captioned("&Od Daty wysłania", EFrDate).Hint("Zamówienia od dnia"),
                Captioned("&Do Daty wysłania", EToDate).Hint("Zamówienia do dnia"),
                Captioned("Do term. &Realizacji", EAcceptDate).Hint("Zamówienia do terminu realizacji"), Stretch{},
                TickButtons.front()},
            Row{Captioned("Do&stawca", EAgent).Width(18),
                Captioned("&Waluta", EValut).Hint("Waluta domyślna dla dostawcy").Width(8),
                Captioned("&Filtr na indeksy wyrobów", EIndex)},
        });
    }

private:
    SupplierStateFilter Filter() const
    {
        return {.Open = BtnFilterA->Value(),
                .Closed = BtnFilterC->Value(),
                .SentFrom = EFrDate->Value(),
                .SentTo = EToDate->Value(),
                .AcceptTo = EAcceptDate->Value(),
                .SupplierId = EAgent->Value(),
                .ValutId = EValut->Value()};
    }

    // Whether every ticked order is in the currency of the first.
    bool OneCurrency() const
    {
        const std::vector<SupplierStateOrder> ticked = TickedOrderRows();
        return std::ranges::all_of(
            ticked, [&](const SupplierStateOrder& order) { return order.ValutId == ticked.front().ValutId; });
    }

    // The currency of the ticked orders, while they have one.
    std::optional<CodeName> TickedCurrency() const
    {
        const std::vector<SupplierStateOrder> ticked = TickedOrderRows();
        if (ticked.empty() || !OneCurrency())
            return {};
        return GetValutCodeName(ticked.front().ValutId);
    }

    TCheckBox* BtnFilterA = new TCheckBox("BtnFilterA", "O&twarte", true);
    TCheckBox* BtnFilterC = new TCheckBox("BtnFilterC", "&Zamknięte");
    DateEdit* EFrDate = new DateEdit("EFrDate");
    DateEdit* EToDate = new DateEdit("EToDate");
    DateEdit* EAcceptDate = new DateEdit("EAcceptDate");
    TAutoAdjust* EAgent = new TAutoAdjust("EAgent", AgentLookup({.Role = AgentRole::Supplier, .ActiveOnly = false}));
    TAutoAdjust* EValut = new TAutoAdjust("EValut", ValutLookup());
    IndexMaskEdit* EIndex = new IndexMaskEdit("EIndex");
};

} // namespace

void ShowAnalizeSuppliers()
{
    ShowSingle<TAAnalizeSuppliers>();
}
