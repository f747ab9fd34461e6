// Turns the columns of a row into values: integers, bools, enums, texts, and plain structs of those.
#pragma once

#include "core/sql/engine.h"

#include <tuple>
#include <utility>

namespace SqlDetail {

template <class T>
concept Column = SqlInteger<T> || std::is_same_v<T, QString>;

// Hands out the columns of the current row from left to right, and empty values after the last.
class Cursor {
public:
    explicit Cursor(const TMySqlQuery& query)
        : m_query(query), m_count(query.FieldCount()), m_integers(query.BoundIntegers())
    {
    }

    // A bound whole number is taken in place: a read of many rows takes millions of them.
    qint64 NextInteger()
    {
        if (m_integers != nullptr && m_next < m_count && m_query.IsIntegerColumn(m_next))
            return m_integers[m_next++];
        return NextParsedInteger();
    }
    QString NextText();
    // Raises EQueryResult when the row has columns that nothing took.
    void Finish() const;

private:
    qint64 NextParsedInteger();

    const TMySqlQuery& m_query;
    int m_count;
    const qint64* m_integers;
    int m_next = 0;
};

// Initialises whichever field it meets from the next column.
struct NextColumn {
    Cursor* From;

    template <Column T>
    operator T() const
    {
        if constexpr (SqlInteger<T>)
            return static_cast<T>(From->NextInteger());
        else
            return From->NextText();
    }
};

// Takes one more column as long as the struct has a field for it; a nested struct's fields count one by one.
template <class T, class... Taken>
T ReadFields(NextColumn next, Taken... taken)
{
    if constexpr (requires { T{taken..., next}; })
        return ReadFields<T>(next, taken..., next);
    else
        return T{taken...};
}

template <class T>
T Read(Cursor& cursor)
{
    if constexpr (Column<T>)
        return NextColumn{&cursor}.operator T();
    else
        return ReadFields<T>(NextColumn{&cursor});
}

template <class First, class... Rest>
struct RowOf {
    using Type = std::conditional_t<sizeof...(Rest) == 0, First, std::tuple<First, Rest...>>;
};

} // namespace SqlDetail

// One type stands for itself, several for a tuple of them.
template <class... T>
using SqlRow = typename SqlDetail::RowOf<T...>::Type;

// The current row. A struct takes one column for each field in the order of declaration, up to its first field of
// another type (a vector, an optional); fields for which no column is left become 0 or empty.
template <class... T>
SqlRow<T...> ReadRow(const TMySqlQuery& query)
{
    SqlDetail::Cursor cursor(query);
    SqlRow<T...> row{SqlDetail::Read<T>(cursor)...};
    cursor.Finish();
    return row;
}
