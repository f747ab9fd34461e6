#include "ui/lists/row_order.h"

#include "core/numbers.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <numeric>

namespace {
// The figure that a text shows; a text that is none comes before all figures.
constexpr qint64 NoFigure = std::numeric_limits<qint64>::min();

qint64 FigureIn(QString text)
{
    constexpr int Decimals = 6;
    return ParseFixed(text.remove('%'), Decimals).value_or(NoFigure);
}

// The place of each text among the distinct texts in the collated order; texts that collate as equal share it. Each
// distinct text is collated once, so a column that repeats a few codes over many rows costs little more than a number.
std::vector<qint64> CollatedRanks(const std::vector<QString>& texts, const QCollator& collator)
{
    QHash<QString, int> distinctOf;
    std::vector<int> distinct(texts.size());
    std::vector<QCollatorSortKey> keys;
    for (std::size_t row = 0; row < texts.size(); ++row) {
        // Neighbouring rows mostly share their text, which needs no hashing then.
        if (row > 0 && texts[row] == texts[row - 1]) {
            distinct[row] = distinct[row - 1];
            continue;
        }
        auto found = distinctOf.find(texts[row]);
        if (found == distinctOf.end()) {
            found = distinctOf.insert(texts[row], int(keys.size()));
            keys.push_back(collator.sortKey(texts[row]));
        }
        distinct[row] = *found;
    }
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<qint64> rankOf(keys.size());
    qint64 rank = 0;
    for (std::size_t place = 0; place < order.size(); ++place) {
        if (place > 0 && keys[order[place - 1]].compare(keys[order[place]]) != 0)
            ++rank;
        rankOf[order[place]] = rank;
    }
    std::vector<qint64> ranks(texts.size());
    for (std::size_t row = 0; row < texts.size(); ++row)
        ranks[row] = rankOf[distinct[row]];
    return ranks;
}

// One sort key read from every row beforehand, so that comparing formats nothing. The texts are compared as they
// are until MakeSortKeys, after which they compare by their collated ranks.
class KeyValues {
public:
    KeyValues(const RowStore& rows, const SortKey& key, bool textsMayBeFigures, const QCollator& collator)
        : m_collator(collator)
    {
        for (int row = 0; row < rows.Count; ++row) {
            if (key.Number) {
                m_numbers.push_back(key.Number(rows.At(row)));
                continue;
            }
            m_texts.push_back(key.Text(rows.At(row)));
            if (textsMayBeFigures)
                m_numbers.push_back(FigureIn(m_texts.back()));
        }
        // A text that starts as a figure and is none, such as the step "10.a" beside "2" and "10", shows that the
        // column holds codes, which sort as the texts they are.
        for (std::size_t row = 0; row < m_numbers.size() && !m_texts.empty(); ++row) {
            const QString text = m_texts[row].trimmed();
            if (m_numbers[row] == NoFigure && !text.isEmpty() && text.front().isDigit()) {
                m_numbers.clear();
                break;
            }
        }
    }

    // Collating the texts costs several comparisons of two texts, so they are ranked only for a sort.
    void MakeSortKeys()
    {
        if (m_texts.empty())
            return;
        m_ranks = CollatedRanks(m_texts, m_collator);
        m_texts.clear();
    }

    int Compare(int a, int b) const
    {
        if (!m_numbers.empty() && m_numbers[a] != m_numbers[b])
            return m_numbers[a] < m_numbers[b] ? -1 : 1;
        if (!m_ranks.empty())
            return m_ranks[a] == m_ranks[b] ? 0 : m_ranks[a] < m_ranks[b] ? -1 : 1;
        // Equal texts, as neighbouring rows mostly hold, are equal to the collator too, which compares slowly.
        return m_texts.empty() || m_texts[a] == m_texts[b] ? 0 : m_collator.compare(m_texts[a], m_texts[b]);
    }

    // The whole numbers that order the rows once the keys are made, the most significant first.
    void AppendNumbers(std::vector<const std::vector<qint64>*>& numbers) const
    {
        for (const std::vector<qint64>* part : {&m_numbers, &m_ranks}) {
            if (!part->empty())
                numbers.push_back(part);
        }
    }

private:
    const QCollator& m_collator;
    std::vector<qint64> m_numbers;
    std::vector<QString> m_texts;
    std::vector<qint64> m_ranks;
};

// Sorts by whole numbers alone; equal rows keep their places, in either direction.
void SortByNumbers(std::vector<int>& indexes, const std::vector<const std::vector<qint64>*>& numbers, bool descending)
{
    if (numbers.size() == 1) {
        // One number, as most columns have: sorted as pairs with the place, which also keeps ties in order.
        const std::vector<qint64>& key = *numbers.front();
        std::vector<std::pair<qint64, int>> pairs(indexes.size());
        for (std::size_t place = 0; place < indexes.size(); ++place)
            pairs[place] = {key[indexes[place]], int(place)};
        if (descending)
            std::ranges::sort(pairs, [](const auto& a, const auto& b) {
                return a.first != b.first ? a.first > b.first : a.second < b.second;
            });
        else
            std::ranges::sort(pairs);
        std::vector<int> sorted(indexes.size());
        for (std::size_t place = 0; place < pairs.size(); ++place)
            sorted[place] = indexes[pairs[place].second];
        indexes = std::move(sorted);
        return;
    }
    std::ranges::stable_sort(indexes, [&](int a, int b) {
        for (const std::vector<qint64>* key : numbers) {
            if ((*key)[a] != (*key)[b])
                return descending ? (*key)[a] > (*key)[b] : (*key)[a] < (*key)[b];
        }
        return false;
    });
}
} // namespace

std::vector<int> OrderRows(const RowStore& rows, const ListColumn* column, Qt::SortOrder order)
{
    std::vector<int> indexes(rows.Count);
    std::iota(indexes.begin(), indexes.end(), 0);
    if (!column)
        return indexes;
    const bool descending = (order == Qt::DescendingOrder) != column->SortsInReverse;
    if (column->Kind == ListColumnKind::Position && descending)
        std::ranges::reverse(indexes);

    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<KeyValues> keys;
    for (const SortKey& key : column->Keys)
        keys.emplace_back(rows, key, column->Alignment == Qt::AlignRight, collator);
    const auto before = [&](int a, int b) {
        for (const KeyValues& key : keys) {
            if (const int difference = key.Compare(a, b))
                return descending ? difference > 0 : difference < 0;
        }
        return false;
    };
    // Rows mostly come from a query in the order of the column shown first, and a stable sort leaves rows that are in
    // order as they are.
    if (std::ranges::is_sorted(indexes, before))
        return indexes;
    std::vector<const std::vector<qint64>*> numbers;
    for (KeyValues& key : keys) {
        key.MakeSortKeys();
        key.AppendNumbers(numbers);
    }
    SortByNumbers(indexes, numbers, descending);
    return indexes;
}
