#include "finance/bindings.h"

#include "entries/finance.h"
#include "entries/menu.h"
#include "finance/accounts/account_plan_window.h"
#include "finance/accounts/account_scheme_window.h"
#include "finance/cash/cash_reports_window.h"
#include "finance/cash/payment_docs.h"
#include "finance/exports/block_export_window.h"
#include "finance/exports/sectioned_export_window.h"
#include "finance/ledger/book_event_list.h"
#include "finance/ledger/book_settings.h"
#include "finance/ledger/book_window.h"
#include "finance/payments/payment_history.h"
#include "finance/payments/payment_window.h"
#include "finance/purchases/purchase_invoice_window.h"
#include "finance/purchases/purchase_register.h"
#include "finance/purchases/register_symbols.h"
#include "finance/sources/source_list.h"
#include "finance/vat/vat_registers.h"
#include "finance/wnt/intrastat_codes_window.h"
#include "finance/wnt/intrastat_declaration.h"
#include "finance/wnt/intrastat_window.h"
#include "finance/wnt/wnt_invoice_list.h"

void BindFinanceEntries()
{
    MenuOpeners[TMenuItem::AccountPlan] = ShowAccountPlan;
    MenuOpeners[TMenuItem::PaymentCodes] = ShowPaymentCodes;
    PickAccount = PickAccountFromPlan;
    MenuOpeners[TMenuItem::RejestrVAT] = ExecuteRejestrVAT;
    MenuOpeners[TMenuItem::RejestrExVAT] = ExecuteRejestrExVAT;
    MenuOpeners[TMenuItem::BookDocs] = ShowBookDocs;
    MenuOpeners[TMenuItem::BookEvents] = ShowBookEvents;
    MenuOpeners[TMenuItem::BookClose] = [] { ExecuteBookClose(); };
    MenuOpeners[TMenuItem::BookAdjust] = [] { EditBookSettings(); };
    PickPaymentCode = PickPaymentSource;
    MenuOpeners[TMenuItem::InvoiceExDocs] = ShowInvoiceExDocs;
    MenuOpeners[TMenuItem::InvoiceExCodes] = ShowExInvoiceCodes;
    EditInvoiceEx = OpenInvoiceEx;
    EditInvoiceExPreset = OpenInvoiceExPreset;
    MenuOpeners[TMenuItem::PaymentDocs] = ShowPaymentDocs;
    MenuOpeners[TMenuItem::CashBoxReports] = ShowCashBoxReports;
    MenuOpeners[TMenuItem::InvoiceEDI] = ExecuteInvoiceEDI;
    MenuOpeners[TMenuItem::AccountScheme] = ShowAccountSchemes;
    EditPayment = OpenPayment;
    ExecutePaymentHistory = ShowPaymentHistory;
    MenuOpeners[TMenuItem::InvoiceUeDocs] = ShowInvoiceUeDocs;
    MenuOpeners[TMenuItem::Intrastat] = ShowIntrastat;
    MenuOpeners[TMenuItem::AnalizeIntrastat] = ShowIntrastatDeclaration;
    PickIntrastatCode = PickIntrastatCodeOfKind;
    MenuOpeners[TMenuItem::InvoiceSym] = ExecuteInvoiceSym;
}
