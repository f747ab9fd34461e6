#include "data/sales/fiscal_printers.h"

#include "core/sql/sql.h"

QString GetFisPrnPort(TId id)
{
    return SelectValue<QString>("select Port from fisprn where Id=%d", id);
}

LookupList LoadFisPrnLookup()
{
    return SelectAll<LookupItem>("select Id,Code,Info from fisprn order by Code");
}
