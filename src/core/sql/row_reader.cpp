#include "core/sql/row_reader.h"

namespace SqlDetail {

qint64 Cursor::NextParsedInteger()
{
    return m_next < m_count ? m_query.Integer(m_next++) : 0;
}

QString Cursor::NextText()
{
    return m_next < m_count ? m_query.Field(m_next++) : QString();
}

void Cursor::Finish() const
{
    if (m_next < m_count)
        throw EQueryResult(0, QString("odczytano %1 z %2 kolumn").arg(m_next).arg(m_count));
}

} // namespace SqlDetail
