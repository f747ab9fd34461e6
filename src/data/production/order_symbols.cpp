#include "data/production/order_symbols.h"

#include "core/sql/sql.h"

std::optional<TCommType> GetCommCodeType(TId commCodeId)
{
    return SelectOne<TCommType>("select CommType from commcode where Id=%d", commCodeId);
}
