// Statements on the workstation's connection. Each function takes an Sql, or a format with its arguments
// (core/sql/statement.h), and raises EQuery when the statement fails. For the row types see core/sql/row_reader.h.
//
//   const auto units = SelectAll<Unit>("select Id,Code,Name from unit order by Code");
//   for (const auto& [id, count] : SelectAll<TId, TQuantity>("select Id,Count from content where Id in (%s)", ids))
#pragma once

#include "core/sql/locked_write.h"
#include "core/sql/row_reader.h"
#include "core/types.h"

#include <optional>
#include <vector>

// Returns the number of rows changed.
qint64 Execute(const Sql& statement);
// Returns the id of the new row; of the first one for a multi-row insert.
TId Insert(const Sql& statement);
// Whether the select gives a row. The server stops at the first.
bool Exists(const Sql& select);
// Whether every id above 0 of the list is the `Id` of a row of the table, named as the lock list names it.
bool AllRowsExist(const char* table, const TDatabaseIdArray& ids);
// Several whole-number expressions, such as exists(…) or a scalar subquery, answered in one round trip.
std::vector<qint64> SelectScalars(const std::vector<Sql>& expressions);

namespace SqlDetail {

template <class... T>
std::vector<SqlRow<T...>> ReadAll(TMySqlQuery&& query)
{
    std::vector<SqlRow<T...>> rows;
    while (query.Next())
        rows.push_back(ReadRow<T...>(query));
    return rows;
}

} // namespace SqlDetail

template <class... T>
std::vector<SqlRow<T...>> SelectAll(const Sql& select)
{
    return SqlDetail::ReadAll<T...>(Engine().OpenQuery(select));
}

// As SelectAll, for reads of many rows: they come in the server's binary form, so no number is parsed from a text, at
// the cost of a round trip more.
template <class... T>
std::vector<SqlRow<T...>> SelectAllBinary(const Sql& select)
{
    return SqlDetail::ReadAll<T...>(Engine().OpenBinaryQuery(select));
}

// The first row, if there is one.
template <class... T>
std::optional<SqlRow<T...>> SelectOne(const Sql& select)
{
    TMySqlQuery query = Engine().OpenQuery(select);
    if (!query.Next())
        return std::nullopt;
    return ReadRow<T...>(query);
}

// The first row; 0 or empty when there is none.
template <class T = qint64>
T SelectValue(const Sql& select)
{
    return SelectOne<T>(select).value_or(T{});
}

template <class... Args>
qint64 Execute(SqlFormat<Args...> format, const Args&... args)
{
    return Execute(Sql(format, args...));
}

template <class... Args>
TId Insert(SqlFormat<Args...> format, const Args&... args)
{
    return Insert(Sql(format, args...));
}

template <class... Args>
bool Exists(SqlFormat<Args...> format, const Args&... args)
{
    return Exists(Sql(format, args...));
}

template <class... T, class... Args>
std::vector<SqlRow<T...>> SelectAll(SqlFormat<Args...> format, const Args&... args)
{
    return SelectAll<T...>(Sql(format, args...));
}

template <class... T, class... Args>
std::vector<SqlRow<T...>> SelectAllBinary(SqlFormat<Args...> format, const Args&... args)
{
    return SelectAllBinary<T...>(Sql(format, args...));
}

template <class... T, class... Args>
std::optional<SqlRow<T...>> SelectOne(SqlFormat<Args...> format, const Args&... args)
{
    return SelectOne<T...>(Sql(format, args...));
}

template <class T = qint64, class... Args>
T SelectValue(SqlFormat<Args...> format, const Args&... args)
{
    return SelectValue<T>(Sql(format, args...));
}
