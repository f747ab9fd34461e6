#include "support/invoices.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/sales/invoice_sources.h"
#include "support/ledger.h"
#include "support/master_data.h"

namespace {

InvoiceHeader HeaderFor(TId buyerId, TInvoiceType type)
{
    const TDay today = GetSystemDate();
    return {.Type = type,
            .RegDate = today,
            .DocDate = today,
            .VatDate = today,
            .PayDate = today,
            .BuyerId = buyerId,
            .ReceiverId = buyerId};
}

} // namespace

TId DeliverGoods(TId buyerId, const std::vector<TestSale>& sales)
{
    TDocument issue{.DocType = TDocType::WZ, .StockId = StockOf(TStockType::HAN), .AgentId = buyerId};
    for (const TestSale& sale : sales)
        issue.Lines.push_back(LineOf(sale.ItemId, sale.Count, MoneyScale));
    Receive(issue.StockId, issue.Lines);
    const TId id = Post(issue);
    for (const TestSale& sale : sales) {
        Execute("update ordercontent M join flow F on F.Id=M.FlowId set M.Price=%d, Discount=%d, VatId=%d, UseValut=%d"
                " where F.DocumentId=%d and F.VocabularyId=%d",
                sale.Price, sale.Discount, VatId(sale.Vat), sale.InCurrency, id, sale.ItemId);
    }
    return id;
}

NewInvoice InvoiceFor(TId buyerId, const TDatabaseIdArray& documentIds, TInvoiceType type,
                      const std::optional<InvoiceValut>& valut)
{
    const SourceLines sources = LoadOrderFlowList(
        {.DocumentIds = documentIds, .Rate = valut.value_or(InvoiceValut{}).Rate, .BuyerId = buyerId});
    return {.Header = HeaderFor(buyerId, type),
            .Lines = BuildInvoiceLines({}, sources, PricingOf(type)),
            .Valut = valut,
            .DocumentIds = documentIds,
            .Sources = sources};
}

NewInvoice AdvanceFor(TId buyerId, TMoney gross, TInvoiceType type)
{
    const InvoiceTerms terms{
        .Price = RoundToHundredths(MulDiv(gross, 100, 123)), .VatId = VatId("23%"), .AltName = "Zaliczka"};
    return {.Header = HeaderFor(buyerId, type),
            .Lines = {{.ToBe = {.Terms = terms, .Count = QuantityScale, .Gross = gross}}},
            .Texts = {{0, "Zaliczka"}}};
}

NewCorrection CorrectionOf(TId invoiceId)
{
    const Invoice invoice = LoadInvoice(invoiceId).value();
    const SourceLines sources = LoadOrderFlowList({.DocumentIds = LoadInvoiceDocumentIds(invoiceId),
                                                   .Rate = invoice.Valut.value_or(InvoiceValut{}).Rate,
                                                   .ForCorrection = true});
    const TDay today = GetSystemDate();
    return {.CorrectedId = invoiceId,
            .RegDate = today,
            .DocDate = today,
            .VatDate = today,
            .Lines = BuildInvoiceLines(LoadInvoiceContent(invoiceId, CurrentInvoiceState), sources,
                                       PricingOf(invoice.Header.Type)),
            .Sources = sources};
}

TId Registered(const NewInvoice& invoice)
{
    return OrThrow(RegisterInvoice(invoice)).Id;
}

TId Registered(const NewCorrection& correction)
{
    return OrThrow(RegisterInvoiceCorrection(correction)).Id;
}
