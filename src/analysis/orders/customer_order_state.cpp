#include "analysis/orders/customer_order_state.h"

#include "analysis/frame/ticked_orders_window.h"
#include "analysis/orders/customer_order_columns.h"
#include "core/definitions/names.h"
#include "data/admin/messages.h"
#include "data/orders/order_analysis_message.h"
#include "entries/orders.h"
#include "masterdata/partners/contractor_list.h"
#include "ui/controls.h"
#include "ui/edits/index_mask_edit.h"
#include "ui/message_dialog.h"
#include "ui/standard_commands.h"

namespace {

const QString MixedCurrencies = "różne waluty";

// Valued in the line's price, as ordered: the discount does not count.
TMoney OrderedValue(const OrderStateLine& line)
{
    return RoundDiv(Wide(line.Ordered) * line.Price, 1000);
}

TMoney UnrealisedValue(const OrderStateLine& line)
{
    return RoundDiv(Wide(line.Ordered - line.Issued) * line.Price, 1000);
}

QString InvoicedText(const OrderStateLine& line)
{
    return line.InvoiceDate > 0 ? FormatDecimal3(line.Invoiced) + (line.CorrectionNeeded ? "*" : " ") : QString();
}

ColumnsOf<OrderStateLine> LineColumns()
{
    const auto positive = [](TQuantity OrderStateLine::*field) {
        return [field](const OrderStateLine& line) { return line.*field > 0; };
    };
    return {
        Col::Date("Data zam.", &OrderStateLine::OrderDate),
        Col::Code("Zamówienie", &OrderStateLine::NumberText),
        Col::Text("Symbol obcy", &OrderStateLine::ForeignSymbol),
        Col::Code("Indeks", [](const OrderStateLine& line) { return line.Item.Code; }),
        Col::Text("Nazwa", [](const OrderStateLine& line) { return line.Item.Name; }),
        Col::Text("J.m.", [](const OrderStateLine& line) { return line.Item.UnitCode; }).Tight(),
        Col::Quantity("Zamówiono", &OrderStateLine::Ordered),
        Col::Quantity("Zrealizowano", &OrderStateLine::Issued)
            .Hint("Wydano odbiorcy - dokumenty WZ")
            .OnlyIf(positive(&OrderStateLine::Issued)),
        Col::Quantity("Zarezerwowano", &OrderStateLine::Reserved)
            .Hint("Rezerwacja w magazynie")
            .OnlyIf(positive(&OrderStateLine::Reserved)),
        Col::Quantity("Pozyskano", &OrderStateLine::Acquiring)
            .Hint("Rezerwacja w toku na zleceniu lub zamówieniu do dostawcy")
            .OnlyIf(positive(&OrderStateLine::Acquiring)),
        Col::Quantity("Potrzebne", &OrderStateLine::Needed)
            .Hint("Ilość pozostała do pozyskania ")
            .OnlyIf([](const OrderStateLine& line) { return line.Needed() > 0; })
            .Style({.Bold = true, .Italic = true, .Color = QColor(0x00, 0x80, 0x00)}),
        Col::Date("Termin", &OrderStateLine::Term),
        Col::Code("Zafakturowano", &InvoicedText).SortBy(&OrderStateLine::Invoiced).Right(),
        Col::Date("Data Faktury", &OrderStateLine::InvoiceDate),
        Col::Text("Uwagi", &OrderStateLine::Info),
    };
}

// What a caller fixes before the window opens.
struct ReceiversPreset {
    TId ReceiverId = 0;
    bool Locked = false;
    std::optional<OrderAnalysisMessage> Message;
};

class TAAnalizeReceivers : public TickedOrdersWindow<CustomerOrderRow, OrderStateLine> {
public:
    static constexpr TRights RequiredRights = TRight::OrderAnalysis;

    explicit TAAnalizeReceivers(const ReceiversPreset& preset = {})
        : TickedOrdersWindow(
              {
                  .Columns = CustomerOrderColumns(true),
                  .List = CustomerOrderOptions(),
                  .Load = [this] { return LoadCustomerOrders(Filter()); },
                  .LinesReloadKeepsCommands = true,
                  // Lines hidden by "Bez walut" were found all the same.
                  .FoundLinesCount = true,
              },
              {
                  .Name = "TAAnalizeReceivers",
                  .Caption = "Analiza stanu zamówień odbiorców ...",
                  .MinimumSize = {790, 350},
                  .FirstSize = {1000, 600},
                  .ListCaption = "&Lista składników zamówień",
                  .Columns = LineColumns(),
                  .List = {.ByIndex = true},
                  .Sums = {{"ESumCnt", "Zamówiono (wartość)", &OrderedValue},
                           {.Name = "ESumDif",
                            .Caption = "Niezrealizowano (wartość)",
                            .Of = &UnrealisedValue,
                            .Hint = "Nie wystawiono dokumentu WZ"}},
                  .SumsInstead = [this] { return AllInBaseCurrency() ? QString() : MixedCurrencies; },
                  .View = [](const OrderStateLine& line) { return ExecuteOrderContain(line.OrderId), false; },
                  .CanView = [](const OrderStateLine&) { return bool(ExecuteOrderContain); },
                  .ViewName = "BtnShow",
                  .ViewKey = Qt::Key_F7,
                  .ViewHint = "Pokaż szczegóły zamówienia",
              },
              [this](const TDatabaseIdArray& orderIds) { return LoadLines(orderIds); })
    {
        KeepOneChecked(BtnFilterA, BtnFilterC);
        SetHint(EPeriod->EFrDate, "Zamówienia otwarte od dnia");
        SetHint(EPeriod->EToDate, "Zamówienia otwarte do dnia");
        if (preset.ReceiverId != 0 && preset.Locked)
            LockFilter(EAgent, preset.ReceiverId);
        // The card of the locked receiver may have renamed him.
        EAgent->OnOpened += [this] { ArmOrdersReload(); };
        if (const auto& message = preset.Message) {
            EPeriod->EFrDate->SetValue(message->From);
            EPeriod->EToDate->SetValue(message->To);
            EAgent->SelectById(message->AgentId, true);
            EIndex->SetValue(message->Mask);
            TickAtFirst(message->OrderIds);
        }
        for (auto* box : {BtnFilterA, BtnFilterC})
            ReloadOrdersOn(box);
        ReloadOrdersOn(EPeriod);
        ReloadOrdersOn(EBuyer);
        ReloadOrdersOn(EAgent);
        ReloadLinesOn(EIndex);
        ReloadLinesOn(BtnNoValut);
        SetHint(BtnNoValut, "Na liście odfiltruj wyroby w cenie podstawowej");
        AddHeader(Column{
            Row{BtnFilterA, BtnFilterC, EPeriod, Captioned("&Nabywca", EBuyer).Width(18),
                Captioned("Od&biorca", EAgent).Width(18)},
            Row{Captioned("&Filtr na indeksy wyrobów", EIndex), Column{Stretch{}, BtnNoValut}},
        });
        AddButton(SendCommand({}, [this] { Send(); }));
    }

private:
    OrderStateOrderFilter Filter() const
    {
        return {.Open = BtnFilterA->Value(),
                .Closed = BtnFilterC->Value(),
                .From = EPeriod->From(),
                .To = EPeriod->To(),
                .BuyerId = EBuyer->Value(),
                .ReceiverId = EAgent->Value()};
    }

    std::vector<OrderStateLine> LoadLines(const TDatabaseIdArray& orderIds)
    {
        std::vector<OrderStateLine> lines = LoadOrderStateLines({.OrderIds = orderIds, .ItemMask = EIndex->Value()});
        FoundLines(lines.size());
        if (BtnNoValut->Value())
            std::erase_if(lines, &OrderStateLine::ForeignPrice);
        return lines;
    }

    bool AllInBaseCurrency() const { return std::ranges::none_of(VList->Rows(), &OrderStateLine::ForeignPrice); }

    void Send()
    {
        NotifyUsers(TMessageKind::CustomerOrderAnalysis, OrderAnalysisMessageText({.From = EPeriod->From(),
                                                                                   .To = EPeriod->To(),
                                                                                   .AgentId = EAgent->Value(),
                                                                                   .Mask = EIndex->Value(),
                                                                                   .OrderIds = TickedOrderIds()}));
        VOrder->setFocus();
    }

    TCheckBox* BtnFilterA = new TCheckBox("BtnFilterA", "O&twarte", true);
    TCheckBox* BtnFilterC = new TCheckBox("BtnFilterC", "&Zamknięte");
    PeriodFilter* EPeriod = new PeriodFilter();
    TAutoAdjust* EBuyer = new TAutoAdjust("EBuyer", AgentLookup({.Role = AgentRole::Receiver, .ActiveOnly = false}));
    TAutoAdjust* EAgent = new TAutoAdjust("EAgent", AgentLookup({.Role = AgentRole::Receiver, .ActiveOnly = false}));
    IndexMaskEdit* EIndex = new IndexMaskEdit("EIndex");
    TCheckBox* BtnNoValut = new TCheckBox("BtnNoValut", "&Bez walut");
};

} // namespace

void ShowAnalizeReceivers()
{
    ShowSingle<TAAnalizeReceivers>();
}

void ExecuteAnalizeReceiversFor(TId receiverId)
{
    RunModal<TAAnalizeReceivers>(ReceiversPreset{.ReceiverId = receiverId, .Locked = true});
}

void ExecuteAnalizeReceiversFromMessage(const QString& text)
{
    const auto message = ParseOrderAnalysisMessage(text);
    if (!message) {
        ShowError("Wiadomość o analizie zamówień jest niepełna.");
        return;
    }
    RunModal<TAAnalizeReceivers>(ReceiversPreset{.Message = message});
}
