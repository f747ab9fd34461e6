#include "data/finance/account_plan.h"

#include "core/sql/sql.h"

LookupList LoadAccountLookup(TAccountKinds kinds)
{
    return SelectAll<LookupItem>(
        "with recursive path as ("
        " select Id,Kind,Name,cast(Code as char(255)) FullCode from accountplan where Parent=0"
        " union all"
        " select A.Id,A.Kind,A.Name,concat(path.FullCode,'-',A.Code) from path join accountplan A on A.Parent=path.Id)"
        " select Id,FullCode,Name from path where Kind in (%s) and Id not in (select Parent from accountplan)"
        " order by FullCode",
        kinds);
}
