#include "analysis/orders/customer_order_feasibility.h"

#include "analysis/frame/ticked_orders_window.h"
#include "analysis/orders/customer_order_columns.h"
#include "analysis/orders/order_feasibility_report.h"
#include "core/definitions/names.h"
#include "data/admin/messages.h"
#include "data/orders/order_analysis_message.h"
#include "masterdata/partners/contractor_list.h"
#include "production/orders/order_editor.h"
#include "ui/controls.h"
#include "ui/edits/index_mask_edit.h"
#include "ui/message_dialog.h"
#include "ui/standard_commands.h"

namespace {

bool Positive(TQuantity value)
{
    return value > 0;
}

// The shortage of a row, shown only when something is missing.
TQuantity Shortage(const FeasibilityRow& row)
{
    return std::max<TQuantity>(row.Figures.Shortage(), 0);
}

// Every cell in fixed pitch but the opening date, and the dates with dots.
ColumnsOf<CustomerOrderRow> OrderColumns()
{
    ColumnsOf<CustomerOrderRow> columns = CustomerOrderColumns(false);
    columns[2].Style({.FixedPitch = true});
    columns[3].ListFont().Dotted();
    columns[4].Dotted();
    return columns;
}

// The orders stand as the server gives them until a title is clicked.
ListOptions<CustomerOrderRow> UnsortedOrderOptions()
{
    ListOptions<CustomerOrderRow> options = CustomerOrderOptions();
    options.SortColumn = Unsorted;
    return options;
}

ColumnsOf<FeasibilityRow> ItemColumns()
{
    using F = FeasibilityRow;
    return {
        Col::Code("Indeks wyrobu", [](const F& row) { return row.Item.Code; }),
        Col::Text("Nazwa", [](const F& row) { return row.Item.Name; }),
        Col::Text("J.m.", [](const F& row) { return row.Item.UnitCode; }).Tight(),
        Col::Quantity("Do real.", [](const F& row) { return row.Figures.Need; }),
        Col::Quantity("Dostępne", [](const F& row) { return row.Figures.Available; }).OnlyIf([](const F& row) {
            return Positive(row.Figures.Available);
        }),
        Col::Quantity("Oczekiwane", [](const F& row) { return row.Figures.Expected; }).OnlyIf([](const F& row) {
            return Positive(row.Figures.Expected);
        }),
        Col::Quantity("Minimum", [](const F& row) { return row.Figures.Minimum; }).OnlyIf([](const F& row) {
            return Positive(row.Figures.Minimum);
        }),
        Col::Quantity("Brakuje", &Shortage).OnlyIf([](const F& row) { return Positive(row.Figures.Shortage()); }),
    };
}

class TAAnalizeOrder : public TickedOrdersWindow<CustomerOrderRow, FeasibilityRow> {
public:
    static constexpr TRights RequiredRights = TRight::OrderAnalysis;

    explicit TAAnalizeOrder(const std::optional<OrderAnalysisMessage>& message = {})
        : TickedOrdersWindow(
              {
                  .Columns = OrderColumns(),
                  .List = UnsortedOrderOptions(),
                  .Load = [this] { return LoadCustomerOrders(Filter()); },
                  .TickedAtFirst = true,
                  .Commands = OrderTickCommands::TickOrClear,
                  .LinesDelayMs = 3000,
                  .LinesReloadKeepsCommands = true,
                  // A computation that found items counts, also when none of them is still needed.
                  .FoundLinesCount = true,
              },
              {
                  .Name = "TAAnalizeOrder",
                  .Caption = "Analiza wykonalności zamówień ...",
                  .MinimumSize = {730, 285},
                  .FirstSize = {900, 600},
                  .ListCaption = "&Lista wyrobów",
                  .Columns = ItemColumns(),
                  .List = {.Id = [](const FeasibilityRow& row) { return row.Item.Id; }},
                  .Print = [this] { Print(); },
              },
              [this](const TDatabaseIdArray& orderIds) { return Compute(orderIds); })
    {
        KeepOneChecked(BtnFilterA, BtnFilterC);
        SetHint(EPeriod->EFrDate, "Zamówienia otwarte od dnia");
        SetHint(EPeriod->EToDate, "Zamówienia otwarte do dnia");
        if (message) {
            EPeriod->EFrDate->SetValue(message->From);
            EPeriod->EToDate->SetValue(message->To);
            EAgent->SelectById(message->AgentId, true);
            EIndex->SetValue(message->Mask);
            TickAtFirst(message->OrderIds);
        }
        for (auto* box : {BtnFilterA, BtnFilterC})
            ReloadOrdersOn(box);
        ReloadOrdersOn(EPeriod);
        ReloadOrdersOn(EAgent);
        ReloadLinesOn(EIndex);
        AddHeader(Column{
            Row{BtnFilterA, BtnFilterC, EPeriod, Captioned("Od&biorca", EAgent).Width(18)},
            Captioned("&Filtr na indeksy wyrobów", EIndex),
        });
        SetListCaptionHint("Kolumna \"Brakuje\" obliczana jest wg wzoru:\r\n\"Do real.\" - \"Dostępne\" - "
                           "\"Oczekiwane\" + \"Minimum\"");
        SetFooter(Row{Stretch{}, BtnOrdersOnly});
        // The items keep in the order of their codes; the printout lists them as computed.
        VList->SortBy(0);
        Command* commision = AddButton({.Name = "BtnCommision",
                                        .Caption = "Zlecenie",
                                        .Key = Qt::Key_F7,
                                        .Icon = Icon::Add,
                                        .Scope = VList,
                                        .Enabled = [this] { return VList->SelectedIndexes().size() == 1; },
                                        .Run = [this] { StartCommision(); }});
        // The buttons follow their keys: F7 stands before the export and the printout.
        PlaceBefore(commision, findChild<Command*>("BtnExport"));
        AddButton(SendCommand({}, [this] { Send(); }));
    }

private:
    OrderStateOrderFilter Filter() const
    {
        return {.Open = BtnFilterA->Value(),
                .Closed = BtnFilterC->Value(),
                .From = EPeriod->From(),
                .To = EPeriod->To(),
                .ReceiverId = EAgent->Value()};
    }

    // Only the items still needed are listed.
    std::vector<FeasibilityRow> Compute(const TDatabaseIdArray& orderIds)
    {
        std::vector<FeasibilityRow> rows = LoadFeasibility({.OrderIds = orderIds, .ItemMask = EIndex->Value()});
        FoundLines(rows.size());
        std::erase_if(rows, [](const FeasibilityRow& row) { return !row.Figures.IsListed(); });
        return rows;
    }

    void Print() const
    {
        const FeasibilityPaper paper{.From = EPeriod->From(),
                                     .To = EPeriod->To(),
                                     .Open = BtnFilterA->Value(),
                                     .Closed = BtnFilterC->Value(),
                                     .Orders = TickedOrderRows()};
        if (paper.Orders.empty())
            return;
        if (BtnOrdersOnly->Value())
            PrintOrderList(paper);
        else
            PrintOrderFeasibility(paper, LoadFeasibility({.OrderIds = TickedOrderIds(), .ItemMask = EIndex->Value()}),
                                  EIndex->text());
    }

    // The new order counts as expected at once. Its key and code are offered again for the next one.
    void StartCommision()
    {
        const FeasibilityRow row = Focused();
        const auto saved = EditNewCommision({.CommCodeId = m_commisionKey,
                                             .Code = m_commisionCode,
                                             .VocabularyId = row.Item.Id,
                                             .Count = Shortage(row)});
        if (saved) {
            m_commisionKey = saved->CommCodeId;
            m_commisionCode = saved->Code;
        }
        Reload();
        VList->setFocus();
    }

    void Send()
    {
        NotifyUsers(TMessageKind::OrderFeasibility, OrderAnalysisMessageText({.From = EPeriod->From(),
                                                                              .To = EPeriod->To(),
                                                                              .AgentId = EAgent->Value(),
                                                                              .Mask = EIndex->Value(),
                                                                              .OrderIds = TickedOrderIds()}));
        VOrder->setFocus();
    }

    TCheckBox* BtnFilterA = new TCheckBox("BtnFilterA", "O&twarte", true);
    TCheckBox* BtnFilterC = new TCheckBox("BtnFilterC", "&Zamknięte");
    PeriodFilter* EPeriod = new PeriodFilter();
    TAutoAdjust* EAgent = new TAutoAdjust("EAgent", AgentLookup({.Role = AgentRole::Receiver, .ActiveOnly = false}));
    IndexMaskEdit* EIndex = new IndexMaskEdit("EIndex");
    TCheckBox* BtnOrdersOnly = new TCheckBox("BtnOrdersOnly", "Drukuj tylko listę zamówień");
    TId m_commisionKey = 0;
    QString m_commisionCode;
};

} // namespace

void ShowAnalizeOrder()
{
    ShowSingle<TAAnalizeOrder>();
}

void ExecuteAnalizeOrderFromMessage(const QString& text)
{
    const auto message = ParseOrderAnalysisMessage(text);
    if (!message) {
        ShowError("Wiadomość o analizie zamówień jest niepełna.");
        return;
    }
    RunModal<TAAnalizeOrder>(message);
}
