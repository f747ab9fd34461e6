#include "core/sql/bulk.h"

void UpdateById(const Sql& update, const std::map<TId, qint64>& values)
{
    if (values.empty())
        return;
    Sql cases;
    for (const auto& [id, value] : values)
        cases.Append(" when %d then %d", id, value);
    Execute("%s case Id%s end where Id in (%s)", update, cases, std::views::keys(values));
}
