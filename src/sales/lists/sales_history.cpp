#include "sales/lists/sales_history.h"

#include "core/dates.h"
#include "data/admin/state.h"
#include "data/sales/invoice_lines.h"
#include "masterdata/partners/contractor_list.h"
#include "masterdata/stock/item_selector.h"
#include "sales/invoices/invoice_windows.h"
#include "sales/lists/list_queries.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_window.h"
#include "ui/window.h"

namespace {

constexpr int ReloadDelayMs = 2000;

InvoiceTerms TermsOf(const SalesHistoryLine& line)
{
    return {.Price = line.Price, .Discount = line.Discount};
}

TMoney NetValue(const SalesHistoryLine& line)
{
    return ComputeLineAmounts(TermsOf(line), line.Count, TPricing::FromNet).Net;
}

// The receiver's columns are shown while the list is not of one receiver, and the item's while it is not of one item.
ColumnsOf<SalesHistoryLine> HistoryColumns(const std::function<bool()>& ofAnyReceiver,
                                           const std::function<bool()>& ofAnyItem)
{
    return {
        Col::Code("Dokument", [](const SalesHistoryLine& line) { return FormatInvoiceNumber(line.Number); }),
        Col::Date("Data Rej.", [](const SalesHistoryLine& line) { return line.Number.RegDate; }),
        Col::Code("Odbiorca", [](const SalesHistoryLine& line) { return ShownAgentCode(line.ReceiverCode); })
            .ShownWhen(ofAnyReceiver),
        Col::Text("Nazwa odbiorcy", &SalesHistoryLine::ReceiverName).ShownWhen(ofAnyReceiver),
        Col::Code("Indeks", [](const SalesHistoryLine& line) { return line.Item.Code; }).ShownWhen(ofAnyItem),
        Col::Text("Nazwa indeksu", [](const SalesHistoryLine& line) { return line.Item.Name; }).ShownWhen(ofAnyItem),
        Col::Text("j.m.", [](const SalesHistoryLine& line) { return line.Item.UnitCode; }).Tight(),
        Col::Quantity("Ilość", &SalesHistoryLine::Count).Reversed(),
        Col::Money("Cena", [](const SalesHistoryLine& line) { return NetUnitPrice(TermsOf(line)); }).Reversed(),
        Col::Money("Wartość", &NetValue).Reversed(),
    };
}

class TAInvoiceHistory : public ListWindow<SalesHistoryLine> {
public:
    static constexpr TRights RequiredRights = TRight::SalesAnalyses;

    explicit TAInvoiceHistory(TId receiverId)
        : ListWindow({
              .Name = "TAInvoiceHistory",
              .Caption = "Historia sprzedaży ...",
              .MinimumSize = {690, 340},
              .Columns = HistoryColumns([this] { return EAgent->Value() == 0; }, [this] { return m_itemId == 0; }),
              .List = {.SortColumn = Unsorted},
              .MarkedColumns = 0,
              .Load = [this] { return Load(); },
              .Actions = {.Export = true},
          })
    {
        if (receiverId != 0) {
            EAgent->SetValue(receiverId);
            EAgent->SetReadOnly(true);
            EAgent->setFocusPolicy(Qt::ClickFocus);
        }
        const auto hasSubject = [this] { return HasSubject(); };
        AddHeader(Captioned("&Indeks", ReloadOn(EItem, ReloadDelayMs)).Valid(hasSubject));
        AddHeader(Captioned("Od&biorca", ReloadOn(EAgent, ReloadDelayMs)).Valid(hasSubject).Width(18));
        AddHeader(Captioned("&Od Daty", ReloadOn(EFrDate, ReloadDelayMs)));
        AddHeader(Captioned("&Do Daty", ReloadOn(EToDate, ReloadDelayMs)).Valid([this] { return !IsReversed(); }));
        EItem->OnTyped += [this] { m_itemId = 0; };
        WarnWhileStale();
        AddViewButton([this] { return CanOpen(VList->Focused()->Number); },
                      [this] { EditInvoiceById(Focused().InvoiceId); });
        SetFirstSize({980, 520});
        // Nothing is listed before an item or a receiver is given, so the item is what the user gives first.
        OnFirstShow += [this] {
            if (!HasSubject())
                FocusControl(EItem);
        };
    }

private:
    static bool CanOpen(const InvoiceNumber& number) { return number.Type != TInvoiceType::PA || !number.IsCorrection; }

    bool HasSubject() const { return m_itemId != 0 || EAgent->Value() != 0; }
    bool IsReversed() const { return EToDate->Value() != 0 && EToDate->Value() < EFrDate->Value(); }

    std::vector<SalesHistoryLine> Load()
    {
        if (!HasSubject() || IsReversed())
            return {};
        return LoadSalesHistory({.ItemId = m_itemId,
                                 .ItemMask = EItem->Value(),
                                 .ReceiverId = EAgent->Value(),
                                 .From = EFrDate->Value(),
                                 .To = EToDate->Value()});
    }

    void ChooseItem()
    {
        const auto source = static_cast<ItemSource>(EItem->Button()->Value());
        const std::optional<TId> id = SearchItem(source, {.Current = m_itemId, .Kinds = SoldIndexKinds});
        if (const std::optional<Item> item = id ? GetItem(*id) : std::nullopt) {
            m_itemId = item->Id;
            EItem->SetItemCode(item->Code);
        }
    }

    TId m_itemId = 0; // chosen from a picker; what is typed is only a pattern
    IndexMaskEdit* EItem =
        new IndexMaskEdit("EItem", {.Button = {.Click = [this] { ChooseItem(); }, .Modes = ItemSourceModes()}});
    TAutoAdjust* EAgent = new TAutoAdjust("EAgent", AgentLookup({.Role = AgentRole::Receiver, .ActiveOnly = false}));
    DateEdit* EFrDate = new DateEdit("EFrDate", {.Value = FirstDayOfYear(GetSystemYear())});
    DateEdit* EToDate = new DateEdit("EToDate");
};

} // namespace

void ShowInvoiceHistory()
{
    ShowSingle<TAInvoiceHistory>(0);
}

void ShowInvoiceHistoryOf(TId receiverId)
{
    RunModal<TAInvoiceHistory>(receiverId);
}
