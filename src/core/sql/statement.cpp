#include "core/sql/statement.h"

#include "core/code_page.h"

namespace SqlDetail {

QByteArray Escaped(const QString& text)
{
    return Escaped(ToCp1250(text));
}

QByteArray Escaped(const QByteArray& bytes)
{
    return QByteArray(bytes).replace('\\', "\\\\").replace('\'', "\\'").replace('\0', "\\0");
}

QByteArray Listed(const std::vector<qint64>& ids)
{
    // No row holds this value, so an empty "in" selects nothing and an empty "not in" everything.
    if (ids.empty())
        return "-9223372036854775807";
    QByteArray list;
    for (const qint64 id : ids)
        list.append(QByteArray::number(id)).append(',');
    list.chop(1);
    return list;
}

QByteArray Formatted(const char* format, std::initializer_list<QByteArray> arguments)
{
    QByteArray statement;
    std::string plain;
    bool isAscii = true;
    const auto flush = [&] {
        if (isAscii)
            statement.append(plain.data(), static_cast<qsizetype>(plain.size()));
        else
            statement.append(ToCp1250(QString::fromStdString(plain)));
        plain.clear();
    };
    Scan(
        format,
        [&](char character) {
            isAscii = isAscii && static_cast<uchar>(character) < 0x80;
            plain += character;
        },
        [&](Placeholder placeholder) {
            flush();
            const QByteArray& argument = arguments.begin()[placeholder.Argument];
            if (placeholder.Digits == 0)
                statement += argument;
            else if (argument.startsWith('-'))
                statement += '-' + argument.mid(1).rightJustified(placeholder.Digits, '0');
            else
                statement += argument.rightJustified(placeholder.Digits, '0');
        });
    flush();
    return statement;
}

} // namespace SqlDetail

Sql Sql::Trusted(const QString& text)
{
    Sql sql;
    sql.m_bytes = ToCp1250(text);
    return sql;
}

Sql Sql::Join(const std::vector<Sql>& fragments, const char* separator)
{
    Sql joined;
    for (const Sql& fragment : fragments) {
        if (!joined.IsEmpty() && !fragment.IsEmpty())
            joined.m_bytes += separator;
        joined += fragment;
    }
    return joined;
}

Sql& Sql::operator+=(const Sql& tail)
{
    m_bytes += tail.m_bytes;
    return *this;
}

Sql Where(const std::vector<Sql>& conditions)
{
    const Sql all = Sql::Join(conditions, ") and (");
    return all.IsEmpty() ? Sql() : Sql(" where (%s)", all);
}

Sql SqlIf(bool condition, Sql fragment)
{
    return condition ? std::move(fragment) : Sql();
}

Sql EitherOr(bool first, const Sql& firstCondition, bool second, const Sql& secondCondition)
{
    return SqlIf(first != second, first ? firstCondition : secondCondition);
}

QString EscapeLikePattern(QString text)
{
    return text.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
}
