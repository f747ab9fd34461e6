#include "core/sql/statement.h"

#include "core/code_page.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace SqlDetail {

QByteArray Escaped(const QString& text)
{
    return Escaped(ToCp1250(text));
}

QByteArray Escaped(const QByteArray& bytes)
{
    const auto needsEscape = [](char character) { return character == '\\' || character == '\'' || character == '\0'; };
    if (std::ranges::none_of(bytes, needsEscape))
        return bytes;
    return QByteArray(bytes).replace('\\', "\\\\").replace('\'', "\\'").replace('\0', "\\0");
}

QByteArray Listed(const std::vector<qint64>& ids)
{
    // No row holds this value, so an empty "in" selects nothing and an empty "not in" everything.
    if (ids.empty())
        return "-9223372036854775807";
    QByteArray list(static_cast<qsizetype>(ids.size()) * 21, Qt::Uninitialized);
    char* at = list.data();
    for (const qint64 id : ids) {
        at = std::to_chars(at, at + 20, id).ptr;
        *at++ = ',';
    }
    list.truncate(at - list.data() - 1);
    return list;
}

// The statement is written in place into room for the longest it can be, then cut to its length. A run of the format's
// own characters that is not ASCII is UTF-8 in the source, and is turned into the code page where it stands, which is
// never longer.
void AppendFormatted(QByteArray& statement, const char* format, FormatRoom formatRoom,
                     std::initializer_list<Rendered> arguments)
{
    qsizetype room = formatRoom.Fixed;
    if (formatRoom.EachArgumentOnce) {
        for (const Rendered& argument : arguments)
            room += argument.Bytes().size();
    } else {
        Scan(
            format, [](char) {},
            [&](Placeholder placeholder) { room += arguments.begin()[placeholder.Argument].Bytes().size(); });
    }

    const qsizetype start = statement.size();
    statement.resize(start + room);
    char* const begin = statement.data() + start;
    char* at = begin;
    char* run = at;
    bool isAscii = true;
    const auto endRun = [&] {
        if (!isAscii) {
            const QByteArray converted = ToCp1250(QString::fromUtf8(run, at - run));
            at = std::copy(converted.begin(), converted.end(), run);
            isAscii = true;
        }
    };
    Scan(
        format,
        [&](char character) {
            isAscii = isAscii && static_cast<uchar>(character) < 0x80;
            *at++ = character;
        },
        [&](Placeholder placeholder) {
            endRun();
            QByteArrayView argument = arguments.begin()[placeholder.Argument].Bytes();
            if (placeholder.Digits > 0 && argument.startsWith('-')) {
                *at++ = '-';
                argument = argument.sliced(1);
            }
            for (qsizetype pad = placeholder.Digits - argument.size(); pad > 0; --pad)
                *at++ = '0';
            if (!argument.isEmpty())
                at = std::copy(argument.begin(), argument.end(), at);
            run = at;
        });
    endRun();
    statement.truncate(start + (at - begin));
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
    qsizetype size = 0;
    for (const Sql& fragment : fragments)
        size += fragment.m_bytes.size() + static_cast<qsizetype>(std::strlen(separator));
    joined.m_bytes.reserve(size);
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
