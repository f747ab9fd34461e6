// One statement for any number of rows, for writes during which other workstations wait.
#pragma once

#include "core/sql/sql.h"

#include <map>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

// "insert into `target` values (...),(...) `tail`", with the values of each row between the brackets: `values` either
// appends them to the statement, as `void(Sql& statement, const Row& row)`, or returns them, as `Sql(const Row& row)`.
// Sends nothing for no rows.
template <class Rows, class Values>
void InsertRows(const Sql& target, const Rows& rows, Values values, const Sql& tail = {})
{
    if (std::ranges::empty(rows))
        return;
    Sql statement("insert into %s values (", target);
    const Sql between("),(");
    bool first = true;
    for (const auto& row : rows) {
        if (!std::exchange(first, false))
            statement += between;
        if constexpr (std::is_invocable_v<Values&, Sql&, decltype(row)>)
            values(statement, row);
        else
            statement += values(row);
    }
    Execute(statement.Append(") %s", tail));
}

// Runs `update`, a statement up to its new value such as "update unit set Time=Time+", on the rows whose Id is a key of
// `values`, each with its own value. Sends nothing for no values.
void UpdateById(const Sql& update, const std::map<TId, qint64>& values);

// Runs "update `target` join (the rows) V on V.K=`key` set `columns`...", where each row is a key and one value for
// each of the columns; a value below zero leaves its column as it stands. One statement for many rows that each take
// values of their own, which the server joins far quicker than it goes through a long `case`. Sends nothing for no
// rows.
void UpdateJoined(const Sql& target, SqlFormat<> key, const std::vector<const char*>& columns,
                  const std::map<TId, std::vector<qint64>>& rows);
