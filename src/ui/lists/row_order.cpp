#include "ui/lists/row_order.h"

#include "core/numbers.h"

#include <QCollator>

#include <numeric>

namespace {
// The figure that a text shows; a text that is none comes before all figures.
qint64 FigureIn(QString text)
{
    constexpr int Decimals = 6;
    return ParseFixed(text.remove('%'), Decimals).value_or(std::numeric_limits<qint64>::min());
}

// One sort key read from every row beforehand, so that comparing formats and collates nothing.
class KeyValues {
public:
    KeyValues(const RowStore& rows, const SortKey& key, bool textsMayBeFigures)
    {
        QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        for (int row = 0; row < rows.Count; ++row) {
            if (key.Number) {
                m_numbers.push_back(key.Number(rows.At(row)));
                continue;
            }
            const QString text = key.Text(rows.At(row));
            m_texts.push_back(collator.sortKey(text));
            if (textsMayBeFigures)
                m_numbers.push_back(FigureIn(text));
        }
    }

    int Compare(int a, int b) const
    {
        if (!m_numbers.empty() && m_numbers[a] != m_numbers[b])
            return m_numbers[a] < m_numbers[b] ? -1 : 1;
        return m_texts.empty() ? 0 : m_texts[a].compare(m_texts[b]);
    }

private:
    std::vector<qint64> m_numbers;
    std::vector<QCollatorSortKey> m_texts;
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

    std::vector<KeyValues> keys;
    for (const SortKey& key : column->Keys)
        keys.emplace_back(rows, key, column->Alignment == Qt::AlignRight);
    std::ranges::stable_sort(indexes, [&](int a, int b) {
        for (const KeyValues& key : keys) {
            if (const int difference = key.Compare(a, b))
                return descending ? difference > 0 : difference < 0;
        }
        return false;
    });
    return indexes;
}
