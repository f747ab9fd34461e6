#include "core/sql/bound_row.h"

#include "core/result.h"

#include <charconv>

namespace {

// Columns that the server sends as binary whole numbers which fit 64 bits with their sign: all but the unsigned ones of
// 64 bits. Decimals come as texts, as exact arithmetic leaves them.
bool IsIntegral(const MYSQL_FIELD& field)
{
    switch (field.type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_YEAR:
        return true;
    case MYSQL_TYPE_LONGLONG:
        return (field.flags & UNSIGNED_FLAG) == 0;
    default:
        return false;
    }
}

// Most texts are short; a longer one is fetched again into a buffer of its length.
constexpr unsigned long FirstTextLength = 256;

} // namespace

BoundRow::BoundRow(const ClientLibrary& client, MYSQL_STMT* statement) : m_client(client), m_statement(statement)
{
    MYSQL_RES* metadata = m_client.StmtResultMetadata(m_statement);
    if (!metadata)
        return;
    const MYSQL_FIELD* fields = m_client.FetchFields(metadata);
    const std::size_t count = m_client.NumFields(metadata);
    m_columns.resize(count);
    m_values.assign(count, 0);
    m_integral = std::make_unique<bool[]>(count);
    for (std::size_t index = 0; index < count; ++index) {
        m_integral[index] = IsIntegral(fields[index]);
        if (!m_integral[index])
            m_columns[index].Text.resize(FirstTextLength);
    }
    m_client.FreeResult(metadata);
    Bind();
}

BoundRow::~BoundRow()
{
    m_client.StmtClose(m_statement);
}

void BoundRow::Bind()
{
    m_binds.assign(m_columns.size(), MYSQL_BIND{});
    for (std::size_t index = 0; index < m_columns.size(); ++index) {
        Column& column = m_columns[index];
        MYSQL_BIND& bind = m_binds[index];
        bind.is_null = &column.IsNull;
        bind.error = &column.Truncated;
        bind.length = &column.Length;
        if (m_integral[index]) {
            bind.buffer_type = MYSQL_TYPE_LONGLONG;
            bind.buffer = &m_values[index];
        } else {
            bind.buffer_type = MYSQL_TYPE_STRING;
            bind.buffer = column.Text.data();
            bind.buffer_length = column.Text.size();
        }
    }
    m_client.StmtBindResult(m_statement, m_binds.data());
}

int BoundRow::Fetch()
{
    const int status = m_client.StmtFetch(m_statement);
    if (status == 0 || status == MYSQL_DATA_TRUNCATED) {
        // The client leaves the buffer of a NULL as the row before had it.
        for (std::size_t index = 0; index < m_columns.size(); ++index) {
            if (m_columns[index].IsNull)
                m_values[index] = 0;
        }
    }
    if (status != MYSQL_DATA_TRUNCATED)
        return status;
    bool grown = false;
    for (std::size_t index = 0; index < m_columns.size(); ++index) {
        Column& column = m_columns[index];
        if (!column.Truncated)
            continue;
        if (m_integral[index])
            throw Error("Błąd wewnętrzny: liczba spoza zakresu w wyniku zapytania");
        column.Text.resize(column.Length);
        MYSQL_BIND whole = m_binds[index];
        whole.buffer = column.Text.data();
        whole.buffer_length = column.Length;
        if (m_client.StmtFetchColumn(m_statement, &whole, static_cast<unsigned>(index), 0) != 0)
            return 1;
        grown = true;
    }
    if (grown)
        Bind();
    return 0;
}

QByteArrayView BoundRow::Bytes(int index) const
{
    const Column& column = m_columns[index];
    if (column.IsNull)
        return {};
    if (!m_integral[index])
        return {column.Text.data(), static_cast<qsizetype>(std::min<std::size_t>(column.Length, column.Text.size()))};
    column.Text.resize(24);
    const auto end = std::to_chars(column.Text.data(), column.Text.data() + column.Text.size(), m_values[index]).ptr;
    return {column.Text.data(), end - column.Text.data()};
}
