#include "finance/bindings.h"

#include "entries/finance.h"
#include "entries/menu.h"
#include "finance/purchases/purchase_invoice_window.h"
#include "finance/purchases/purchase_register.h"
#include "finance/purchases/register_symbols.h"
#include "finance/sources/source_list.h"

void BindFinanceEntries()
{
    MenuOpeners[TMenuItem::PaymentCodes] = ShowPaymentCodes;
    PickPaymentCode = PickPaymentSource;
    MenuOpeners[TMenuItem::InvoiceExDocs] = ShowInvoiceExDocs;
    MenuOpeners[TMenuItem::InvoiceExCodes] = ShowExInvoiceCodes;
    EditInvoiceEx = OpenInvoiceEx;
    EditInvoiceExPreset = OpenInvoiceExPreset;
}
