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

void UpdateJoined(const Sql& target, SqlFormat<> key, const std::vector<const char*>& columns,
                  const std::map<TId, std::vector<qint64>>& rows)
{
    if (rows.empty())
        return;
    // The first row names the derived table's columns.
    Sql values;
    bool first = true;
    for (const auto& [id, row] : rows) {
        if (first)
            values.Append("select %d K", id);
        else
            values.Append(" union all select %d", id);
        for (size_t column = 0; column < columns.size(); ++column) {
            const qint64 value = column < row.size() ? row[column] : -1;
            if (first)
                values.Append(",%d C%d", value, qint64(column));
            else
                values.Append(",%d", value);
        }
        first = false;
    }
    std::vector<Sql> sets;
    for (size_t column = 0; column < columns.size(); ++column)
        sets.push_back(Sql("%s=if(V.C%d<0,%s,V.C%d)", Sql::Trusted(columns[column]), qint64(column),
                           Sql::Trusted(columns[column]), qint64(column)));
    Execute("update %s join (%s) V on V.K=%s set %s", target, values, Sql(key), Sql::Join(sets, ","));
}
