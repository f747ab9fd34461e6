#include "sales/invoices/delivery_invoice_frame.h"

#include "masterdata/partners/employee_list.h"
#include "sales/editors/terms_editors.h"

#include <algorithm>

namespace {

constexpr int RateDelayMs = 1500;

} // namespace

DeliveryInvoiceFrame::DeliveryInvoiceFrame(const InvoiceFrameOptions& options)
    : InvoiceFrame(options),
      EEmployer(
          new TAutoAdjust("EEmployer", EmployerLookup(TEmployerKind::Sales, "Pole do wprowadzenia symbolu handlowca"))),
      ECode(new SymbolEdit(!IsReceipt()))
{
    Bind(EEmployer, Record.EmployerId);
    Watch(ECode)->OnChange += [this] { TakeSymbol(); };
    Watch(EBase)->OnChange += [this] { LoadSources(); };
    EReprice->OnChange += [this] {
        if (IsNew())
            m_rateDelay->Start(RateDelayMs);
    };
    OnFirstShow += [this] {
        if (IsNew() && Record.EmployerId != 0 && ECode->IsValid())
            EBayer->FocusAndSelect();
    };
}

void DeliveryInvoiceFrame::Start(TId id, TId buyerId)
{
    if (id != 0)
        return Open(id);
    EBayer->SetValue(buyerId);
    Remember(EEmployer);
    Remember(ECode);
    if (!IsReceipt())
        Remember(ESeller);
    ShowLines();
}

FormItem DeliveryInvoiceFrame::EmployeeField()
{
    return Captioned("&Handlowiec", EEmployer).Valid([this] { return Record.EmployerId != 0; });
}

FormItem DeliveryInvoiceFrame::SymbolField()
{
    return Captioned("&Symbol", ECode).Name("GCode").Width(17).Valid([this] { return ECode->IsValid(); });
}

FormItem DeliveryInvoiceFrame::DocumentsField()
{
    return Captioned("Podst&awa", FormItem(EBase).Hint("Podwójny klik - pokaż dokument"));
}

FormItem DeliveryInvoiceFrame::LinesField()
{
    return EList->Field([this] {
        const auto hasPrice = [](const TInvoiceData& line) { return line.ToBe.Terms.Price > 0; };
        return !Lines.empty() && std::ranges::all_of(Lines, hasPrice);
    });
}

FormItem DeliveryInvoiceFrame::ButtonRow()
{
    return Buttons{BtnEdit, Stretch{}, BtnOk, BtnPrint};
}

void DeliveryInvoiceFrame::OfferDocuments()
{
    EBase->Offer(Record.ReceiverId);
    LoadSources();
}

NewInvoice DeliveryInvoiceFrame::Draft() const
{
    return {.Lines = Lines, .Texts = Texts(), .DocumentIds = EBase->TickedIds(), .Sources = m_sources};
}

QString DeliveryInvoiceFrame::PriceWarning() const
{
    if (std::ranges::none_of(Lines, IsUnderpriced))
        return {};
    return "Przynajmniej jedna cena sprzedaży jest poniżej ceny magazynowej i/lub minimalnej";
}

void DeliveryInvoiceFrame::Annotate(InvoiceLineRow& row, const TInvoiceData& line) const
{
    row.Warnings = WarningsOf(line);
    if (row.Warnings.BelowMinimum || row.Warnings.BelowCost)
        row.Hint += "\r\rUWAGA!\r";
    if (row.Warnings.BelowMinimum)
        row.Hint += "Cena poniżej minimalnej\r";
    if (row.Warnings.BelowCost)
        row.Hint += "Cena poniżej ceny magazynowej\r";
}

void DeliveryInvoiceFrame::ShowRegistered(const Invoice& invoice)
{
    InvoiceFrame::ShowRegistered(invoice);
    ECode->ShowStored(Record.InvoiceCodeId, Record.Code);
    EBase->ShowInvoiced(Record.Id);
    Lines = invoice.Lines;
    ShowLines();
}

void DeliveryInvoiceFrame::TakeSymbol()
{
    if (!IsNew())
        return;
    Record.Code = ECode->Code();
    if (std::exchange(Record.InvoiceCodeId, ECode->SymbolId()) == ECode->SymbolId())
        return;
    if (const auto symbol = GetInvoiceCode(Record.InvoiceCodeId)) {
        UsualCashBoxId = symbol->PayCodeId;
        if (IsPaidInCash() && UsualCashBoxId != 0)
            ESource->SelectById(UsualCashBoxId);
        FollowSymbol(*symbol);
    }
}

void DeliveryInvoiceFrame::LoadSources()
{
    m_rateDelay->Stop();
    m_sources =
        LoadOrderFlowList({.DocumentIds = EBase->TickedIds(), .Rate = Currency().Rate, .BuyerId = Record.BuyerId});
    BuildLines();
}

void DeliveryInvoiceFrame::BuildLines()
{
    Lines = BuildInvoiceLines({}, m_sources, PricingOf(Record.Type));
    ShowLines();
}

void DeliveryInvoiceFrame::ShowLines()
{
    Totals = {};
    std::vector<InvoiceLineRow> rows;
    for (const TInvoiceData& line : Lines) {
        const LineAmounts amounts = ComputeLineAmounts(line.ToBe.Terms, line.ToBe.Count, PricingOf(Record.Type));
        Totals += amounts;
        rows.push_back(RowOfSide(int(rows.size()), line, line.ToBe, amounts));
        Annotate(rows.back(), line);
    }
    EList->SetRows(std::move(rows));
    ShowTotals();
}

void DeliveryInvoiceFrame::EditLines()
{
    // The editors write into the rows, which a late reload would replace under them.
    CatchUpWithRate();
    const std::vector<int> selected = EList->SelectedLines();
    if (selected.empty() || !EditSaleTerms(m_sources, selected, {Lines, Currency(), IsReceipt()}))
        return;
    BuildLines();
    MarkModified();
    EList->setFocus();
}
