// One statement for any number of rows, for writes during which other workstations wait.
#pragma once

#include "core/sql/sql.h"

#include <map>
#include <ranges>
#include <vector>

// "insert into `target` values (...),(...) `tail`", with what `values` makes of each row between the brackets.
// Sends nothing for no rows.
template <class Rows, class Values>
void InsertRows(const Sql& target, const Rows& rows, Values values, const Sql& tail = {})
{
    Sql statement;
    for (const auto& row : rows) {
        if (statement.IsEmpty())
            statement.Append("insert into %s values (%s", target, values(row));
        else
            statement.Append("),(%s", values(row));
    }
    if (!statement.IsEmpty())
        Execute(statement.Append(") %s", tail));
}

// Runs `update`, a statement up to its new value such as "update unit set Time=Time+", on the rows whose Id is a key of
// `values`, each with its own value. Sends nothing for no values.
void UpdateById(const Sql& update, const std::map<TId, qint64>& values);
