#include "sales/invoices/invoice_windows.h"

#include "data/sales/invoices.h"
#include "sales/prepaid/prepaid_windows.h"

InvoiceKindWindows InvoiceWindowsOf(TInvoiceType type)
{
    switch (type) {
    case TInvoiceType::FV:
    case TInvoiceType::FW:
        return {[type](TId id) { return EditInvoiceLocal(id, type); }, EditInvoiceLocalQ};
    case TInvoiceType::FE:
        return {[](TId id) { return EditInvoiceExport(id); }, EditInvoiceExportQ};
    case TInvoiceType::PA:
        return {[](TId id) { return EditInvoiceReceipt(id); }, EditInvoiceReceiptQ};
    case TInvoiceType::FZ:
        return {[](TId id) { return EditInvoicePrepaid(id, TInvoiceType::FZ); }, EditInvoicePrepaidQ};
    case TInvoiceType::FP:
        return {[](TId id) { return EditInvoicePrepaid(id, TInvoiceType::FP); }, nullptr};
    default:
        return {};
    }
}

std::optional<TId> EditInvoiceById(TId id)
{
    const auto header = GetInvoiceSummary(id);
    if (!header)
        return std::nullopt;
    const InvoiceKindWindows windows = InvoiceWindowsOf(header->Type);
    if (header->IsCorrection())
        return windows.EditCorrection ? windows.EditCorrection(id, false) : std::nullopt;
    return windows.Edit ? windows.Edit(id) : std::nullopt;
}
