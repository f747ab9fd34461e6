#include "core/sql/statement.h"

#include "core/code_page.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <unordered_map>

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

namespace {

// A format taken apart once: runs of its own characters, already in the code page, each followed by a placeholder.
struct CompiledFormat {
    struct Piece {
        qsizetype RunStart = 0; // in Runs
        qsizetype RunLength = 0;
        size_t Argument = 0;
        int Digits = 0;
    };

    QByteArray Runs;
    std::vector<Piece> Pieces;
    qsizetype TailStart = 0; // the run after the last placeholder
};

CompiledFormat Compile(const char* format)
{
    CompiledFormat compiled;
    QByteArray run;
    // A run that is not ASCII is UTF-8 in the source, and is turned into the code page, which is never longer.
    const auto endRun = [&] {
        const bool isAscii = std::ranges::all_of(run, [](char each) { return static_cast<uchar>(each) < 0x80; });
        compiled.Runs += isAscii ? run : ToCp1250(QString::fromUtf8(run));
        run.clear();
    };
    Scan(
        format, [&](char character) { run += character; },
        [&](Placeholder placeholder) {
            const qsizetype runStart = compiled.Runs.size();
            endRun();
            compiled.Pieces.push_back({.RunStart = runStart,
                                       .RunLength = compiled.Runs.size() - runStart,
                                       .Argument = placeholder.Argument,
                                       .Digits = placeholder.Digits});
        });
    compiled.TailStart = compiled.Runs.size();
    endRun();
    return compiled;
}

// Formats are literals, so each is known by where it lies, and is taken apart the first time that it is used.
const CompiledFormat& CompiledOf(const char* format)
{
    thread_local std::unordered_map<const char*, CompiledFormat> compiled;
    if (const auto found = compiled.find(format); found != compiled.end())
        return found->second;
    return compiled.emplace(format, Compile(format)).first->second;
}

// Runs and numbers are mostly a few characters, too short to be worth a call.
char* CopyShort(const char* from, qsizetype length, char* to)
{
    if (length > 16)
        return std::copy_n(from, length, to);
    for (qsizetype at = 0; at < length; ++at)
        *to++ = from[at];
    return to;
}

} // namespace

// The statement is written in place into room for the longest it can be, then cut to its length.
void AppendFormatted(QByteArray& statement, const char* format, FormatRoom formatRoom,
                     std::initializer_list<Rendered> arguments)
{
    const CompiledFormat& compiled = CompiledOf(format);
    qsizetype room = formatRoom.Fixed;
    if (formatRoom.EachArgumentOnce) {
        for (const Rendered& argument : arguments)
            room += argument.Bytes().size();
    } else {
        for (const CompiledFormat::Piece& piece : compiled.Pieces)
            room += arguments.begin()[piece.Argument].Bytes().size();
    }

    const qsizetype start = statement.size();
    statement.resize(start + room);
    char* const begin = statement.data() + start;
    char* at = begin;
    const char* const runs = compiled.Runs.constData();
    for (const CompiledFormat::Piece& piece : compiled.Pieces) {
        at = CopyShort(runs + piece.RunStart, piece.RunLength, at);
        QByteArrayView argument = arguments.begin()[piece.Argument].Bytes();
        if (piece.Digits > 0 && argument.startsWith('-')) {
            *at++ = '-';
            argument = argument.sliced(1);
        }
        for (qsizetype pad = piece.Digits - argument.size(); pad > 0; --pad)
            *at++ = '0';
        at = CopyShort(argument.data(), argument.size(), at);
    }
    at = CopyShort(runs + compiled.TailStart, compiled.Runs.size() - compiled.TailStart, at);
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
