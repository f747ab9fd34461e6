// The columns of a prepared statement's rows, bound in the server's binary form: whole numbers arrive as numbers, so
// that a read of many rows parses no text for them. Only the engine uses it.
#pragma once

#include "core/sql/client_library.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <memory>
#include <vector>

class BoundRow {
public:
    // Binds every column of the statement, which has been executed.
    BoundRow(const ClientLibrary& client, MYSQL_STMT* statement);
    BoundRow(const BoundRow&) = delete;
    BoundRow& operator=(const BoundRow&) = delete;
    // Closes the statement, reading off what the server still sends.
    ~BoundRow();

    int FieldCount() const { return static_cast<int>(m_columns.size()); }
    // The next row: 0, MYSQL_NO_DATA after the last, or 1 for an error of the statement. A whole number that does not
    // fit 64 bits raises an Error.
    int Fetch();
    // Of the current row, the value of each column of whole numbers, 0 for NULL; 0 for the other columns. They stay
    // where they are while the statement lives.
    const qint64* Integers() const { return m_values.data(); }
    // Which columns hold whole numbers, as long as the statement lives.
    const bool* IntegerColumns() const { return m_integral.get(); }
    // The text of any column; NULL reads as empty.
    QByteArrayView Bytes(int index) const;
    MYSQL_STMT* Statement() const { return m_statement; }

private:
    struct Column {
        my_bool IsNull = 0;
        my_bool Truncated = 0;
        unsigned long Length = 0;
        mutable std::vector<char> Text;
    };

    void Bind();

    const ClientLibrary& m_client;
    MYSQL_STMT* m_statement;
    std::vector<Column> m_columns;
    std::vector<qint64> m_values;
    std::unique_ptr<bool[]> m_integral;
    std::vector<MYSQL_BIND> m_binds;
};
