#include "sales/invoices/invoice_windows.h"

#include "data/sales/invoices.h"
#include "sales/prepaid/prepaid_windows.h"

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
    case TInvoiceType::FZ:
    case TInvoiceType::FP:
        return isCorrection ? EditInvoicePrepaidQ(id, false) : EditInvoicePrepaid(id, header->Type);
    default:
        return std::nullopt;
    }
}
