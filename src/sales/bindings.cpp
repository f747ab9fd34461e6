#include "sales/bindings.h"

#include "core/numbers.h"
#include "entries/menu.h"
#include "entries/messages.h"
#include "entries/sales.h"
#include "sales/fiscal/fiscal_dialogs.h"
#include "sales/fiscal/printer_list.h"
#include "sales/invoices/invoice_windows.h"
#include "sales/lists/sales_history.h"
#include "sales/lists/year_list.h"
#include "sales/printouts/invoice_printouts.h"

void BindSalesEntries()
{
    using enum TMenuItem;
    for (const auto& [item, type] : {std::pair{InvoiceLocalDocs, TInvoiceType::FV},
                                     {InvoiceInternalDocs, TInvoiceType::FW},
                                     {InvoiceExportDocs, TInvoiceType::FE},
                                     {InvoicePrepaidDocs, TInvoiceType::FZ},
                                     {InvoiceProFormaDocs, TInvoiceType::FP},
                                     {InvoiceReceiptDocs, TInvoiceType::PA}})
        MenuOpeners[item] = [type] { ShowInvoiceDocs(type); };
    MenuOpeners[InvoiceHistory] = ShowInvoiceHistory;
    MenuOpeners[FisPrns] = ShowFisPrns;
    MenuOpeners[FisReport] = ExecuteFisReport;

    MessageOpeners[TMessageKind::Invoice] = [](const QString& id) {
        PrintDocInvoiceLocal(TextToInt64(id), {.CurrencyPage = false});
    };
    MessageOpeners[TMessageKind::ExportInvoice] = [](const QString& id) { PrintDocInvoiceExport(TextToInt64(id)); };

    NewInvoiceLocal = [](TId buyerId) { return EditInvoiceLocal(0, TInvoiceType::FV, buyerId).has_value(); };
    NewInvoiceExport = [](TId buyerId) { return EditInvoiceExport(0, buyerId).has_value(); };
    ExecuteInvoiceHistory = ShowInvoiceHistoryOf;
    PickFisPrn = PickFiscalPrinter;
}
