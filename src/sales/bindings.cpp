#include "sales/bindings.h"

#include "entries/menu.h"
#include "entries/sales.h"
#include "sales/fiscal/fiscal_dialogs.h"
#include "sales/fiscal/printer_list.h"

void BindSalesEntries()
{
    MenuOpeners[TMenuItem::FisPrns] = ShowFisPrns;
    MenuOpeners[TMenuItem::FisReport] = ExecuteFisReport;
    PickFisPrn = PickFiscalPrinter;
}
