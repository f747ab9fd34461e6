#include "core/sql/id_stretch.h"

#include <algorithm>

namespace {

// A stretch of more than this many times the ids' number costs more to walk or to hold than the ids to look up.
constexpr qint64 DenseStretch = 4;
// A short list costs the server little to look up, and the statement little to carry.
constexpr std::size_t ShortList = 1000;

} // namespace

TDatabaseIdArray DistinctIds(TDatabaseIdArray ids)
{
    if (!std::ranges::is_sorted(ids)) {
        const auto [first, last] = std::ranges::minmax(ids);
        if (ids.size() <= ShortList || !IsDenseStretch(first, last, ids.size())) {
            std::ranges::sort(ids);
        } else {
            // Many ids that lie close together are put in order through a mark for each id of their stretch, which
            // takes a pass over each rather than a sort.
            std::vector<char> marks(last - first + 1);
            for (const TId id : ids)
                marks[id - first] = 1;
            ids.clear();
            for (std::size_t offset = 0; offset < marks.size(); ++offset)
                if (marks[offset])
                    ids.push_back(first + TId(offset));
            return ids;
        }
    }
    ids.erase(std::ranges::unique(ids).begin(), ids.end());
    return ids;
}

bool IsDenseStretch(TId first, TId last, std::size_t count)
{
    return last - first < DenseStretch * qint64(count);
}

Sql AmongIds(SqlFormat<> column, const TDatabaseIdArray& ids)
{
    if (ids.size() > ShortList && IsDenseStretch(ids.front(), ids.back(), ids.size()))
        return Sql("%s between %d and %d", Sql(column), ids.front(), ids.back());
    return Sql("%s in (%s)", Sql(column), ids);
}

IdPositions::IdPositions(const TDatabaseIdArray& ids)
{
    if (ids.empty())
        return;
    const auto [first, last] = std::ranges::minmax(ids);
    if (IsDenseStretch(first, last, ids.size())) {
        m_first = first;
        m_table.assign(last - first + 1, -1);
        for (qsizetype position = 0; position < std::ssize(ids); ++position)
            m_table[ids[position] - first] = position;
    } else {
        m_scattered.reserve(ids.size());
        for (qsizetype position = 0; position < std::ssize(ids); ++position)
            m_scattered.emplace(ids[position], position);
    }
}
