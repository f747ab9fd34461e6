// How the untyped core of a list reads the rows of its typed shell.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

// An array of rows, kept alive for as long as a list shows it.
struct RowStore {
    std::shared_ptr<const void> Owner;
    const void* First = nullptr;
    std::size_t RowSize = 0;
    int Count = 0;

    const void* At(int row) const { return static_cast<const std::byte*>(First) + RowSize * row; }
};

// Which rows a picker may return; an empty filter takes any.
template <class Row>
using RowFilter = std::function<bool(const Row&)>;

// The id of what a picker has given, as a look-up edit wants it.
template <class Row>
std::optional<decltype(Row::Id)> PickedId(const std::optional<Row>& picked)
{
    return picked ? std::optional(picked->Id) : std::nullopt;
}

// Reads a value from a row whose type only the reader's maker knows.
template <class Value>
using RowReader = std::function<Value(const void* row)>;

// A reader made of a member pointer or of a function of `const Row&`. An empty std::function gives an empty reader.
template <class Row, class Value>
class RowField {
public:
    RowField() = default;

    template <std::invocable<const Row&> Getter>
    RowField(Getter getter)
    {
        if constexpr (requires { getter.target_type(); }) {
            if (!getter)
                return;
        }
        m_reader = [getter = std::move(getter)](const void* row) {
            return static_cast<Value>(std::invoke(getter, *static_cast<const Row*>(row)));
        };
    }

    operator RowReader<Value>() const { return m_reader; }
    explicit operator bool() const { return bool(m_reader); }

private:
    RowReader<Value> m_reader;
};

template <class Getter>
struct GetterTraits : GetterTraits<decltype(&Getter::operator())> {
};
template <class Member, class Row>
struct GetterTraits<Member Row::*> {
    using RowType = Row;
};
template <class Value, class Row>
struct GetterTraits<Value (*)(const Row&)> {
    using RowType = Row;
};
template <class Value, class Lambda, class Row>
struct GetterTraits<Value (Lambda::*)(const Row&) const> {
    using RowType = Row;
};

// The row type that a member pointer, a function or a lambda of `const Row&` reads.
template <class Getter>
using RowOf = typename GetterTraits<Getter>::RowType;
