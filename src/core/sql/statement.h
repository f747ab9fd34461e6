// The statement formatter: the only way for a value to get into SQL.
//
//   %d     an integer, bool or enum; %.11d pads it with zeros
//   '%s'   a text (QString) or code-page bytes (QByteArray), escaped; only between single quotes
//   %s     an Sql fragment, or any range of integers or enums as the list of an "in (%s)"; only outside quotes
//   %0:d   the first argument; a plain placeholder after it takes the next one
//   %%     a percent sign
//
// The format is a literal, and is checked against its arguments when the program is compiled.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <charconv>
#include <ranges>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

class Sql;

template <class T>
concept SqlInteger = std::is_integral_v<T> || std::is_enum_v<T>;

namespace SqlDetail {

enum class Kind { Integer, Text, Fragment };

template <class T>
consteval Kind KindOf()
{
    if constexpr (SqlInteger<T>)
        return Kind::Integer;
    else if constexpr (std::is_convertible_v<const T&, QString>)
        return Kind::Text;
    else
        return Kind::Fragment;
}

struct Placeholder {
    size_t Argument = 0;
    int Digits = 0;
    Kind Expects = Kind::Integer;
};

// Walks a format, passing on its plain characters and its placeholders. A malformed format does not compile.
template <class OnCharacter, class OnPlaceholder>
constexpr void Scan(const char* at, OnCharacter onCharacter, OnPlaceholder onPlaceholder)
{
    const auto readNumber = [&] {
        int number = 0;
        for (; *at >= '0' && *at <= '9'; ++at)
            number = number * 10 + (*at - '0');
        return number;
    };
    bool quoted = false;
    for (size_t next = 0; *at; ++at) {
        if (*at != '%' || *++at == '%') {
            quoted = quoted != (*at == '\'');
            onCharacter(*at);
            continue;
        }
        if (const int position = readNumber(); *at == ':') {
            next = position;
            ++at;
        }
        Placeholder placeholder{.Argument = next++};
        if (*at == '.') {
            ++at;
            placeholder.Digits = readNumber();
        }
        if (*at == 's')
            placeholder.Expects = quoted ? Kind::Text : Kind::Fragment;
        else if (*at != 'd')
            throw "unknown placeholder: write %d, %s or %%";
        onPlaceholder(placeholder);
    }
}

consteval void Check(const char* format, std::initializer_list<Kind> arguments)
{
    size_t used = 0;
    Scan(
        format, [](char) {},
        [&](Placeholder placeholder) {
            if (placeholder.Argument >= arguments.size())
                throw "too few arguments";
            if (placeholder.Expects != arguments.begin()[placeholder.Argument])
                throw "wrong argument: %d takes integers, '%s' texts, a bare %s fragments and id lists";
            used = std::max(used, placeholder.Argument + 1);
        });
    if (used != arguments.size())
        throw "too many arguments";
}

// What a format writes besides its arguments: its own characters, and room for the padding and sign of each
// placeholder. Where an argument stands in several places, the room for the arguments is counted by placeholder.
struct FormatRoom {
    qsizetype Fixed = 0;
    bool EachArgumentOnce = true;
};

consteval FormatRoom RoomOf(const char* format)
{
    FormatRoom room;
    unsigned long long used = 0;
    Scan(
        format, [&](char) { ++room.Fixed; },
        [&](Placeholder placeholder) {
            room.Fixed += placeholder.Digits + 1;
            const unsigned long long bit = placeholder.Argument < 64 ? 1ULL << placeholder.Argument : 0;
            room.EachArgumentOnce = room.EachArgumentOnce && bit != 0 && (used & bit) == 0;
            used |= bit;
        });
    return room;
}

template <class... Args>
struct Format {
    consteval Format(const char* text) : Text(text), Room(RoomOf(text)) { Check(text, {KindOf<Args>()...}); }

    const char* Text;
    FormatRoom Room;
};

QByteArray Escaped(const QString& text);
QByteArray Escaped(const QByteArray& bytes);
QByteArray Listed(const std::vector<qint64>& ids);

// An argument as it goes into a statement: an integer's digits kept in place, a fragment seen where it stands, or the
// escaped bytes of a text or an id list. It lives only as long as the statement is being written.
class Rendered {
public:
    template <class T>
    explicit Rendered(const T& value)
    {
        if constexpr (SqlInteger<T>) {
            m_length = static_cast<quint8>(
                std::to_chars(m_digits, m_digits + sizeof m_digits, static_cast<qint64>(value)).ptr - m_digits);
        } else if constexpr (std::is_same_v<T, Sql>) {
            m_fragment = value.Bytes();
        } else if constexpr (std::is_same_v<T, QByteArray>) {
            m_owned = Escaped(value);
        } else if constexpr (KindOf<T>() == Kind::Text) {
            m_owned = Escaped(QString(value));
        } else {
            std::vector<qint64> ids;
            if constexpr (std::ranges::sized_range<const T>)
                ids.reserve(std::ranges::size(value));
            for (const SqlInteger auto id : value)
                ids.push_back(static_cast<qint64>(id));
            m_owned = Listed(ids);
        }
    }

    Rendered(const Rendered&) = delete;
    Rendered& operator=(const Rendered&) = delete;

    QByteArrayView Bytes() const
    {
        if (m_length > 0)
            return {m_digits, m_length};
        return m_owned.isNull() ? m_fragment : QByteArrayView(m_owned);
    }

private:
    char m_digits[20];
    quint8 m_length = 0;
    QByteArrayView m_fragment;
    QByteArray m_owned;
};

// Writes the format with its arguments at the end of `statement`.
void AppendFormatted(QByteArray& statement, const char* format, FormatRoom room,
                     std::initializer_list<Rendered> arguments);

} // namespace SqlDetail

template <class... Args>
using SqlFormat = SqlDetail::Format<std::type_identity_t<Args>...>;

// A statement, or a fragment of one, that is safe to send.
class Sql {
public:
    Sql() = default;

    // A text that the code page cannot hold raises an Error.
    template <class... Args>
    explicit Sql(SqlFormat<Args...> format, const Args&... args)
    {
        SqlDetail::AppendFormatted(m_bytes, format.Text, format.Room, {SqlDetail::Rendered(args)...});
    }

    // Takes SQL as it stands. Only for text that is part of the program, such as a table name from a constant table,
    // and for an administrator's service script.
    static Sql Trusted(const QString& text);

    static Sql Join(const std::vector<Sql>& fragments, const char* separator);

    // Writes the format with its arguments at the end. None of them may be this statement itself.
    template <class... Args>
    Sql& Append(SqlFormat<Args...> format, const Args&... args)
    {
        SqlDetail::AppendFormatted(m_bytes, format.Text, format.Room, {SqlDetail::Rendered(args)...});
        return *this;
    }

    Sql& operator+=(const Sql& tail);
    friend Sql operator+(Sql head, const Sql& tail) { return head += tail; }

    bool IsEmpty() const { return m_bytes.isEmpty(); }
    const QByteArray& Bytes() const { return m_bytes; } // in the code page

private:
    QByteArray m_bytes;
};

// " where (a) and (b)" from the conditions that are not empty; empty when none is left.
Sql Where(const std::vector<Sql>& conditions);

// The fragment when the condition holds, else an empty one.
Sql SqlIf(bool condition, Sql fragment);
// The condition of a pair of opposite filter boxes; none when both are ticked, or neither.
Sql EitherOr(bool first, const Sql& firstCondition, bool second, const Sql& secondCondition);

// Makes "%", "_" and "\" of a text stand for themselves in a "like" pattern.
QString EscapeLikePattern(QString text);
