#include "core/sql/sql.h"

#include <algorithm>
#include <iterator>

qint64 Execute(const Sql& statement)
{
    return Engine().Execute(statement);
}

TId Insert(const Sql& statement)
{
    Engine().ExecuteAlone(statement);
    return Engine().LastInsertId();
}

bool Exists(const Sql& select)
{
    return SelectValue<bool>("select exists(%s)", select);
}

bool AllRowsExist(const char* table, const TDatabaseIdArray& ids)
{
    std::vector<TId> distinct;
    std::ranges::copy_if(ids, std::back_inserter(distinct), [](TId id) { return id > 0; });
    std::ranges::sort(distinct);
    distinct.erase(std::ranges::unique(distinct).begin(), distinct.end());
    return distinct.empty() || SelectValue("select count(*) from %s where Id in (%s)", Sql::Trusted(table), distinct) ==
                                   std::ssize(distinct);
}

std::vector<qint64> SelectScalars(const std::vector<Sql>& expressions)
{
    std::vector<qint64> values;
    if (expressions.empty())
        return values;
    TMySqlQuery row = Engine().OpenQuery(Sql("select %s", Sql::Join(expressions, ",")));
    if (!row.Next())
        throw EQueryResult(0, "brak wiersza");
    for (int column = 0; column < row.FieldCount(); ++column)
        values.push_back(row.Integer(column));
    return values;
}
