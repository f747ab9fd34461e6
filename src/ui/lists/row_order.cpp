#include "ui/lists/row_order.h"

#include "core/numbers.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

namespace {
// The figure that a text shows; a text that is none comes before all figures.
qint64 FigureIn(QString text)
{
    constexpr int Decimals = 6;
    return ParseFixed(text.remove('%'), Decimals).value_or(std::numeric_limits<qint64>::min());
}

// One sort key read from every row beforehand, so that comparing formats nothing. The texts are compared as they
// are until MakeSortKeys, after which the collation keys made once per row compare them.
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
    }

    // Collating a text into a key costs several comparisons of two texts, so the keys are made only for a sort.
    void MakeSortKeys()
    {
        m_keys.reserve(m_texts.size());
        for (const QString& text : m_texts)
            m_keys.push_back(m_collator.sortKey(text));
    }

    int Compare(int a, int b) const
    {
        if (!m_numbers.empty() && m_numbers[a] != m_numbers[b])
            return m_numbers[a] < m_numbers[b] ? -1 : 1;
        if (m_texts.empty())
            return 0;
        return m_keys.empty() ? m_collator.compare(m_texts[a], m_texts[b]) : m_keys[a].compare(m_keys[b]);
    }

private:
    const QCollator& m_collator;
    std::vector<qint64> m_numbers;
    std::vector<QString> m_texts;
    std::vector<QCollatorSortKey> m_keys;
};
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
    for (KeyValues& key : keys)
        key.MakeSortKeys();
    std::ranges::stable_sort(indexes, before);
    return indexes;
}
