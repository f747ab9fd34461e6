#include "data/documents/supplier_receipt.h"

#include "core/currency.h"
#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"
#include "data/documents/register.h"
#include "data/finance/ue_invoices.h"

namespace {

const QString ValutDeletedText = QStringLiteral("Waluta dokumentu została usunięta");

// Without its dates, which follow the registered document.
UeInvoice InvoiceOf(const SupplierReceipt& receipt)
{
    const TDocument& document = receipt.Document;
    UeInvoice invoice{.AgentId = document.AgentId,
                      .Code = document.Extention,
                      .ValutId = receipt.ValutId,
                      .Recount = receipt.Rate,
                      .Info = document.Info};
    for (const TFlowItem& line : document.Lines) {
        invoice.Lines.push_back({.ToBe = {.VocabularyId = line.VocabularyId,
                                          .Count = line.Count,
                                          .Price = RoundToHundredths(line.Price),
                                          .VatId = ResolveVatId(document.AgentId, line.VocabularyId)}});
    }
    return invoice;
}

} // namespace

Result<RegisteredDocument> RegisterSupplierReceipt(const SupplierReceipt& receipt)
{
    TDocument document = receipt.Document;
    if (receipt.ValutId != 0 && receipt.ValutId != GetBaseValutId()) {
        const std::optional<CodeName> valut = GetValutCodeName(receipt.ValutId);
        if (!valut)
            return Refuse(ValutDeletedText);
        document.Valut = valut->Code;
        document.Reprice = receipt.Rate;
        for (TFlowItem& line : document.Lines)
            line.Price = PriceInBase(line.Price, receipt.Rate);
    }
    std::optional<UeInvoice> invoice;
    int paymentDays = 0;
    if (receipt.UeInvoice) {
        invoice = InvoiceOf(receipt);
        paymentDays = GetAgentPaymentDays(document.AgentId);
    }

    return LockedWrite(
        Sql("%s,ueinvoice write,ueinvoicecontent write,valut write,vat write", LedgerTables()),
        [&]() -> Result<RegisteredDocument> {
            Result<RegisteredDocument> registered = RegisterPZ(document);
            if (!registered || !invoice)
                return registered;
            const auto [regDate, docDate] =
                SelectOne<TDay, TDay>("select RegDate,DocDate from document where Id=%d", registered->Id).value();
            invoice->RegDate = regDate;
            invoice->GetDate = invoice->VatDate = docDate;
            invoice->PayDate = docDate + paymentDays;
            if (const Result<TId> written = InsertUeInvoice(*invoice); !written)
                return Refuse(written.error());
            return registered;
        });
}
