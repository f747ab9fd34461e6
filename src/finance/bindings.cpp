#include "finance/bindings.h"

#include "entries/finance.h"
#include "entries/menu.h"
#include "finance/sources/source_list.h"

void BindFinanceEntries()
{
    MenuOpeners[TMenuItem::PaymentCodes] = ShowPaymentCodes;
    PickPaymentCode = PickPaymentSource;
}
