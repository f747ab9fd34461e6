// The printouts of invoices, receipts and their corrections. Each opens the preview, or raises an Error when the
// document is gone.
#pragma once

#include "core/types.h"

struct InvoicePrinting {
    TId PaymentId = 0; // its cash voucher follows when the firm has chosen so
    bool Duplicate = false;
    bool ShowDiscount = false;
    bool CurrencyPage = true; // comes first for a domestic invoice in a foreign currency
    bool IntraEu = false;     // the title of an export invoice
};

void PrintDocInvoiceLocal(TId id, const InvoicePrinting& options = {});
void PrintDocInvoiceExport(TId id, const InvoicePrinting& options = {});
// The export invoice in the base currency, for the firm's own books.
void PrintDocInvoiceExportInternal(TId id);
void PrintDocInvoicePrepaid(TId id);
void PrintDocInvoiceReceipt(TId id, const InvoicePrinting& options = {});

void PrintDocInvoiceLocalQ(TId correctionId, bool showDiscount);
void PrintDocInvoiceExportQ(TId correctionId, bool showDiscount);
void PrintDocInvoicePrepaidQ(TId correctionId);
void PrintDocInvoiceReceiptQ(TId correctionId, bool showDiscount = true);
