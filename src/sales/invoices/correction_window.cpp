// The window that brings an invoice or receipt into line with its documents, and changes its sale terms.
#include "data/sales/invoice_sources.h"
#include "sales/editors/terms_editors.h"
#include "sales/frames/correction_frame.h"
#include "sales/frames/print_choices.h"
#include "sales/invoices/invoice_windows.h"
#include "sales/printouts/invoice_printouts.h"
#include "ui/open_window.h"

#include <QHash>

#include <algorithm>

namespace {

struct CorrectionKind {
    QString Name;
    void (*Print)(TId correctionId, bool showDiscount);
    bool OffersDiscountChoice = true;
    bool ShowsInvoiceCurrency = false; // in place of the base currency
};

const CorrectionKind DomesticKind{.Name = "TAInvoiceLocalQ", .Print = PrintDocInvoiceLocalQ};
const CorrectionKind ExportKind{
    .Name = "TAInvoiceExportQ", .Print = PrintDocInvoiceExportQ, .ShowsInvoiceCurrency = true};
const CorrectionKind ReceiptKind{
    .Name = "TAInvoiceReceiptQ", .Print = PrintDocInvoiceReceiptQ, .OffersDiscountChoice = false};

// A price that the invoice already had is not questioned again.
bool IsCutBelowMinimum(const TInvoiceData& line)
{
    return line.ToBe.Count != 0 && line.ToBe.Terms != line.Was.Terms && WarningsOf(line).BelowMinimum;
}

class DeliveryCorrectionWindow : public CorrectionFrame {
public:
    DeliveryCorrectionWindow(const CorrectionKind& kind, TId id, bool isNew)
        : CorrectionFrame({.Name = kind.Name, .Id = id, .IsNew = isNew}), m_kind(kind),
          m_invoiceValut(GetInvoiceValut(Corrected.Id).value_or(BaseValut)),
          m_shownValut(kind.ShowsInvoiceCurrency ? m_invoiceValut : BaseValut)
    {
        if (kind.OffersDiscountChoice)
            OfferDiscountChoice(*this, BtnPrint);
        Start({EList->AddChangeCommand([this] { return IsNew(); }, [this] { EditLines(); })}, m_shownValut);
    }

private:
    void ProposeLines() override
    {
        m_current = Lines;
        m_sources = LoadOrderFlowList(
            {.DocumentIds = LoadInvoiceDocumentIds(Corrected.Id), .Rate = m_invoiceValut.Rate, .ForCorrection = true});
        QHash<TId, TMoney> minimumPrices;
        for (const SourceLine& source : m_sources)
            minimumPrices.insert(source.Item.Id, source.MinimumPrice);
        for (TInvoiceData& line : m_current)
            line.MinimumPrice = minimumPrices.value(line.Item.Id);
        BuildLines();
    }

    void BuildLines() { Lines = BuildInvoiceLines(m_current, m_sources, PricingOf(Record.Type)); }

    InvoiceLineRow RowOf(int index, const InvoiceSide& side) const override
    {
        const TInvoiceData& line = Lines[index];
        const InvoiceSide shown{TermsInCurrency(side.Terms, m_shownValut.Rate), side.Count};
        InvoiceLineRow row =
            RowOfSide(index, line, shown, ComputeLineAmounts(shown.Terms, shown.Count, PricingOf(Record.Type)));
        row.Warnings = {.NoPrice = side.Terms.Price <= 0, .BelowMinimum = IsCutBelowMinimum(line)};
        return row;
    }

    void EditLines()
    {
        if (EditSaleTerms(m_sources, EList->SelectedLines(), {Lines, m_shownValut})) {
            BuildLines();
            ShowLines();
            MarkModified();
        }
        EList->setFocus();
    }

    Result<InvoiceHeader> Register() override
    {
        return RegisterLines(m_sources, std::ranges::any_of(Lines, IsCutBelowMinimum) ? "Cena poniżej minimalnej" : "");
    }

    void Print() override { m_kind.Print(Record.Id, !m_kind.OffersDiscountChoice || PrintsDiscount()); }

    const CorrectionKind& m_kind;
    const InvoiceValut m_invoiceValut;
    const InvoiceValut m_shownValut;
    TInvoiceList m_current;
    SourceLines m_sources;
};

} // namespace

std::optional<TId> EditInvoiceLocalQ(TId id, bool isNew)
{
    return RunEditor<DeliveryCorrectionWindow>(DomesticKind, id, isNew);
}

std::optional<TId> EditInvoiceExportQ(TId id, bool isNew)
{
    return RunEditor<DeliveryCorrectionWindow>(ExportKind, id, isNew);
}

std::optional<TId> EditInvoiceReceiptQ(TId id, bool isNew)
{
    return RunEditor<DeliveryCorrectionWindow>(ReceiptKind, id, isNew);
}
