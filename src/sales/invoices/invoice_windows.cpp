#include "sales/invoices/invoice_windows.h"

#include "data/sales/invoices.h"

std::optional<TId> EditInvoiceById(TId id)
{
    const auto header = GetInvoiceSummary(id);
    if (!header)
        return std::nullopt;
    const bool isCorrection = header->IsCorrection();
    switch (header->Type) {
    case TInvoiceType::FV:
    case TInvoiceType::FW:
        return isCorrection ? EditInvoiceLocalQ(id, false) : EditInvoiceLocal(id, header->Type);
    case TInvoiceType::FE:
        return isCorrection ? EditInvoiceExportQ(id, false) : EditInvoiceExport(id);
    case TInvoiceType::PA:
        return isCorrection ? EditInvoiceReceiptQ(id, false) : EditInvoiceReceipt(id);
    default:
        return std::nullopt;
    }
}
