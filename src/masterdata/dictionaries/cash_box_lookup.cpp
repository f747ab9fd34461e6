#include "masterdata/dictionaries/cash_box_lookup.h"

#include "core/session.h"
#include "data/finance/payment_sources.h"
#include "entries/finance.h"

LookupOptions CashBoxLookup(const QString& hint)
{
    LookupOptions options{.Load = [] { return LoadCashBoxLookup(CurrentUserId); },
                          .LoadAll = [] { return LoadCashBoxLookup(AdministratorId); },
                          .Hint = hint};
    if (PickPaymentCode)
        options.Pick = [](TId id) { return PickPaymentCode(id, true); };
    return options;
}

LookupOptions PaymentSourceLookup(const QString& hint)
{
    LookupOptions options{.Load = [] { return LoadPaymentCodeLookup(CurrentUserId); },
                          .LoadAll = [] { return LoadPaymentCodeLookup(AdministratorId); },
                          .Hint = hint};
    if (PickPaymentCode)
        options.Pick = [](TId id) { return PickPaymentCode(id, false); };
    return options;
}
