#include "data/finance/payment_sources.h"

#include "core/sql/sql.h"
#include "data/admin/users.h"

LookupList LoadCashBoxLookup(TId userId)
{
    return SelectAll<LookupItem>("select Id,Code,Info from paymentcode where CashBox=1 and %s order by Code",
                                 GrantedTo(userId, TAreaKind::PaymentSource));
}

TId GetPaymentCodeValut(TId id)
{
    return SelectValue("select ValutId from paymentcode where Id=%d", id);
}
