// The columns of a prepared statement's rows, bound in the server's binary form: whole numbers arrive as numbers, so
// that a read of many rows parses no text for them. Only the engine uses it.
#pragma once

#include "core/sql/client_library.h"

#include <QByteArrayView>
#include <QtGlobal>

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
    bool IsInteger(int index) const { return m_columns[index].Integral; }
    // Of a column of whole numbers; NULL reads as 0.
    qint64 Integer(int index) const;
    // The text of any column; NULL reads as empty.
    QByteArrayView Bytes(int index) const;
    MYSQL_STMT* Statement() const { return m_statement; }

private:
    struct Column {
        bool Integral = false;
        long long Value = 0;
        my_bool IsNull = 0;
        my_bool Truncated = 0;
        unsigned long Length = 0;
        mutable std::vector<char> Text;
    };

    void Bind();

    const ClientLibrary& m_client;
    MYSQL_STMT* m_statement;
    std::vector<Column> m_columns;
    std::vector<MYSQL_BIND> m_binds;
};
