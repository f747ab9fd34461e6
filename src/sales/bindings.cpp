#include "sales/bindings.h"

#include "entries/menu.h"
#include "entries/sales.h"
#include "sales/fiscal/fiscal_dialogs.h"
#include "sales/fiscal/printer_list.h"
#include "sales/invoices/invoice_windows.h"

void BindSalesEntries()
{
    MenuOpeners[TMenuItem::FisPrns] = ShowFisPrns;
    MenuOpeners[TMenuItem::FisReport] = ExecuteFisReport;

    NewInvoiceLocal = [](TId buyerId) { return EditInvoiceLocal(0, TInvoiceType::FV, buyerId).has_value(); };
    NewInvoiceExport = [](TId buyerId) { return EditInvoiceExport(0, buyerId).has_value(); };
    PickFisPrn = PickFiscalPrinter;
}
