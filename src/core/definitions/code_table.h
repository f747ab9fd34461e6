// A constant table whose rows are found by a code stored in the database.
#pragma once

#include "core/definitions/enum_set.h"

#include <array>
#include <cstddef>

// A code that the table does not know gives an empty row: a damaged record shows blanks and allows nothing.
template <class Code, class Row, std::size_t Count>
struct CodeTable {
    std::array<Row, Count> Rows;

    static constexpr bool Has(Code code) { return static_cast<std::size_t>(code) < Count; }

    // Every code of the table, for loops and choice lists.
    static constexpr EnumSet<Code> Codes() { return EnumSet<Code>::Range(Code{}, static_cast<Code>(Count - 1)); }

    const Row& operator[](Code code) const
    {
        static const Row unknown{};
        return Has(code) ? Rows[static_cast<std::size_t>(code)] : unknown;
    }

    static constexpr std::size_t size() { return Count; }
    auto begin() const { return Rows.begin(); }
    auto end() const { return Rows.end(); }
};
