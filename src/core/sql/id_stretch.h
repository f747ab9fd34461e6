// Reads of the rows of many ids. Ids that lie close together are read over their stretch, which the server walks in
// the order of its key faster than it looks each one up, and are found among themselves through a table over it.
#pragma once

#include "core/sql/statement.h"
#include "core/types.h"

#include <functional>
#include <unordered_map>
#include <vector>

// The ids sorted and each once, as the reads below take them.
TDatabaseIdArray DistinctIds(TDatabaseIdArray ids);

// The ids that a member of the rows holds, sorted and each once.
template <class Rows, class Member>
TDatabaseIdArray DistinctIds(const Rows& rows, Member member)
{
    TDatabaseIdArray ids;
    ids.reserve(std::size(rows));
    for (const auto& row : rows)
        ids.push_back(std::invoke(member, row));
    return DistinctIds(std::move(ids));
}

// Whether so many distinct ids from the first to the last fill a good part of the stretch between them.
bool IsDenseStretch(TId first, TId last, std::size_t count);

// The rows whose column holds one of the ids, which are sorted and distinct. Many dense ids are read over their
// stretch: the rows between them that are not asked for are left to the caller.
Sql AmongIds(SqlFormat<> column, const TDatabaseIdArray& ids);

// Where each of some distinct ids stands among them: through a table over their stretch where they are dense, else
// through a hash map.
class IdPositions {
public:
    explicit IdPositions(const TDatabaseIdArray& ids);

    // -1 for an id that is not among them.
    qsizetype Of(TId id) const
    {
        if (m_scattered.empty()) {
            const TId offset = id - m_first;
            return offset >= 0 && offset < std::ssize(m_table) ? m_table[offset] : -1;
        }
        const auto found = m_scattered.find(id);
        return found == m_scattered.end() ? -1 : found->second;
    }

private:
    TId m_first = 0;
    std::vector<qint32> m_table;
    std::unordered_map<TId, qsizetype> m_scattered;
};
