// A set of stored codes held in one 64-bit mask, bit n for code n.
#pragma once

#include <QtGlobal>

#include <bit>
#include <cstddef>
#include <initializer_list>
#include <iterator>

// Iterates in increasing order, so the statement formatter takes it as a list. Codes outside 0..63 are never members.
template <class E>
class EnumSet {
public:
    using value_type = E;

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = E;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = E;

        constexpr explicit Iterator(quint64 rest = 0) : m_rest(rest) {}
        constexpr E operator*() const { return static_cast<E>(std::countr_zero(m_rest)); }
        constexpr Iterator& operator++()
        {
            m_rest &= m_rest - 1;
            return *this;
        }
        constexpr Iterator operator++(int)
        {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        constexpr bool operator==(const Iterator&) const = default;

    private:
        quint64 m_rest;
    };

    constexpr EnumSet() = default;
    constexpr EnumSet(E member) : m_mask(Bit(member)) {}
    constexpr EnumSet(std::initializer_list<E> members)
    {
        for (const E member : members)
            m_mask |= Bit(member);
    }

    static constexpr EnumSet FromMask(quint64 mask)
    {
        EnumSet set;
        set.m_mask = mask;
        return set;
    }

    // Every code from `first` to `last`, both included.
    static constexpr EnumSet Range(E first, E last)
    {
        EnumSet set;
        for (int code = static_cast<int>(first); code <= static_cast<int>(last); ++code)
            set.Add(static_cast<E>(code));
        return set;
    }

    constexpr quint64 Mask() const { return m_mask; }
    constexpr bool Has(E member) const { return (m_mask & Bit(member)) != 0; }
    constexpr bool Intersects(EnumSet other) const { return (m_mask & other.m_mask) != 0; }
    constexpr void Add(E member) { m_mask |= Bit(member); }
    constexpr void Remove(E member) { m_mask &= ~Bit(member); }
    constexpr void Set(E member, bool present) { present ? Add(member) : Remove(member); }

    constexpr EnumSet operator|(EnumSet other) const { return FromMask(m_mask | other.m_mask); }
    constexpr EnumSet operator&(EnumSet other) const { return FromMask(m_mask & other.m_mask); }
    constexpr EnumSet operator-(EnumSet other) const { return FromMask(m_mask & ~other.m_mask); }
    constexpr bool operator==(const EnumSet&) const = default;

    constexpr bool empty() const { return m_mask == 0; }
    constexpr std::size_t size() const { return static_cast<std::size_t>(std::popcount(m_mask)); }
    constexpr Iterator begin() const { return Iterator(m_mask); }
    constexpr Iterator end() const { return Iterator(); }

private:
    static constexpr quint64 Bit(E member)
    {
        const auto code = static_cast<quint64>(member);
        return code < 64 ? quint64{1} << code : 0;
    }

    quint64 m_mask = 0;
};
