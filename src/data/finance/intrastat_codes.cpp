#include "data/finance/intrastat_codes.h"

#include "core/sql/sql.h"

namespace {

TIntrastatKind StoredIntrastatKind(TIntrastatKind kind)
{
    const bool isCountry = kind == TIntrastatKind::ShippingCountry || kind == TIntrastatKind::OriginCountry;
    return isCountry ? TIntrastatKind::Country : kind;
}

} // namespace

LookupList LoadIntrastatCodeLookup(TIntrastatKind kind)
{
    return SelectAll<LookupItem>("select Id,Code,Info from intrastatcode where Kind=%d order by Code",
                                 StoredIntrastatKind(kind));
}
