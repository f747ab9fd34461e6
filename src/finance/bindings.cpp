#include "finance/bindings.h"

#include "entries/finance.h"
#include "entries/menu.h"
#include "finance/accounts/account_plan_window.h"
#include "finance/sources/source_list.h"
#include "finance/vat/vat_registers.h"

void BindFinanceEntries()
{
    MenuOpeners[TMenuItem::AccountPlan] = ShowAccountPlan;
    MenuOpeners[TMenuItem::PaymentCodes] = ShowPaymentCodes;
    PickAccount = PickAccountFromPlan;
    MenuOpeners[TMenuItem::RejestrVAT] = ExecuteRejestrVAT;
    MenuOpeners[TMenuItem::RejestrExVAT] = ExecuteRejestrExVAT;
    PickPaymentCode = PickPaymentSource;
}
