#include "ui/lists/row_order.h"

#include "core/numbers.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <string>

namespace {
// The figure that a text shows; a text that is none comes before all figures.
constexpr qint64 NoFigure = std::numeric_limits<qint64>::min();

qint64 FigureIn(QString text)
{
    constexpr int Decimals = 6;
    return ParseFixed(text.remove('%'), Decimals).value_or(NoFigure);
}

// The collated places of the printable ASCII characters, asked of the collator itself. Where each of them weighs at
// the first level alone, as under the Polish rules, and weighs more than all of those before it, a text of them
// collates as the sequence of their places does, case apart, and needs no key of the collator: most codes and
// numbers are such texts.
class AsciiPlaces {
public:
    explicit AsciiPlaces(const QCollator& collator)
    {
        std::vector<char16_t> characters;
        for (char16_t character = First; character <= Last; ++character) {
            // A character that weighs nothing would be passed over.
            if (collator.compare(Text(character), QString()) == 0)
                return;
            characters.push_back(character);
        }
        std::ranges::stable_sort(characters,
                                 [&](char16_t a, char16_t b) { return collator.compare(Text(a), Text(b)) < 0; });
        char place = 1;
        for (std::size_t at = 0; at < characters.size(); ++at) {
            if (at > 0 && collator.compare(Text(characters[at - 1]), Text(characters[at])) != 0) {
                // Two that differ beyond the first level alone would let a later character decide.
                const QString before = Text(characters[at - 1]) + Text(characters.back());
                if (collator.compare(before, Text(characters[at]) + Text(characters.front())) >= 0)
                    return;
                ++place;
            }
            m_places[characters[at] - First] = place;
        }
        m_known = true;
    }

    // The places of the text's characters, or none for a text of others.
    std::optional<std::string> Key(const QString& text) const
    {
        if (!m_known)
            return std::nullopt;
        std::string key(text.size(), '\0');
        for (qsizetype at = 0; at < text.size(); ++at) {
            const char16_t character = text[at].unicode();
            if (character < First || character > Last)
                return std::nullopt;
            key[at] = m_places[character - First];
        }
        return key;
    }

private:
    static constexpr char16_t First = 0x20;
    static constexpr char16_t Last = 0x7E;

    static QString Text(char16_t character) { return QString(QChar(character)); }

    std::array<char, Last - First + 1> m_places{};
    bool m_known = false;
};

// Indexes of the keys in their order.
template <class Key>
std::vector<int> SortedIndexes(const std::vector<Key>& keys)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    return order;
}

// The collated ranks of distinct texts; texts that collate as equal share one. Those of printable ASCII are ordered by
// the places of their characters, the others by the collator's keys, and the two orders merged through the collator,
// each of the fewer found among the more from where the one before it stood.
std::vector<qint64> DistinctRanks(const std::vector<const QString*>& texts, const QCollator& collator)
{
    // Every list collates as the same Polish collator does, so its places are asked once.
    static const AsciiPlaces ascii(collator);
    std::vector<int> asciiTexts;
    std::vector<std::string> asciiKeys;
    std::vector<int> otherTexts;
    std::vector<QCollatorSortKey> otherKeys;
    for (std::size_t at = 0; at < texts.size(); ++at) {
        if (std::optional<std::string> key = ascii.Key(*texts[at])) {
            asciiTexts.push_back(int(at));
            asciiKeys.push_back(std::move(*key));
        } else {
            otherTexts.push_back(int(at));
            otherKeys.push_back(collator.sortKey(*texts[at]));
        }
    }
    // A text in the merged order, with the key that ordered it among its own kind.
    struct Placed {
        int Text;
        bool AsciiKey;
        int Key;
    };
    std::vector<Placed> merged;
    merged.reserve(texts.size());
    std::vector<int> asciiOrder = SortedIndexes(asciiKeys);
    std::vector<int> otherOrder = SortedIndexes(otherKeys);
    const bool fewerAscii = asciiOrder.size() < otherOrder.size();
    const std::vector<int>& fewer = fewerAscii ? asciiOrder : otherOrder;
    const std::vector<int>& more = fewerAscii ? otherOrder : asciiOrder;
    const auto placed = [&](bool asciiKey, int key) {
        return Placed{.Text = asciiKey ? asciiTexts[key] : otherTexts[key], .AsciiKey = asciiKey, .Key = key};
    };
    auto from = more.begin();
    for (const int key : fewer) {
        const QString& text = *texts[fewerAscii ? asciiTexts[key] : otherTexts[key]];
        const auto before = [&](int other) {
            return collator.compare(*texts[fewerAscii ? otherTexts[other] : asciiTexts[other]], text) < 0;
        };
        // Steps that double from where the last stood, then halving between the last two.
        auto low = from;
        auto high = from;
        for (std::ptrdiff_t step = 1; high != more.end() && before(*high); step *= 2) {
            low = high + 1;
            high = more.end() - low > step ? low + step : more.end();
        }
        const auto to = std::partition_point(low, high, before);
        for (; from != to; ++from)
            merged.push_back(placed(!fewerAscii, *from));
        merged.push_back(placed(fewerAscii, key));
    }
    for (; from != more.end(); ++from)
        merged.push_back(placed(!fewerAscii, *from));
    std::vector<qint64> rankOf(texts.size());
    qint64 rank = 0;
    for (std::size_t place = 0; place < merged.size(); ++place) {
        const Placed& at = merged[place];
        if (place > 0) {
            const Placed& before = merged[place - 1];
            const int difference = before.AsciiKey != at.AsciiKey
                                       ? collator.compare(*texts[before.Text], *texts[at.Text])
                                   : at.AsciiKey ? asciiKeys[before.Key].compare(asciiKeys[at.Key])
                                                 : otherKeys[before.Key].compare(otherKeys[at.Key]);
            rank += difference != 0;
        }
        rankOf[at.Text] = rank;
    }
    return rankOf;
}

// The place of each text among the distinct texts in the collated order; texts that collate as equal share it. Each
// distinct text is collated once, so a column that repeats a few codes over many rows costs little more than a number.
std::vector<qint64> CollatedRanks(const std::vector<QString>& texts, const QCollator& collator)
{
    QHash<QString, int> distinctOf;
    std::vector<int> distinct(texts.size());
    std::vector<const QString*> distinctTexts;
    for (std::size_t row = 0; row < texts.size(); ++row) {
        // Neighbouring rows mostly share their text, which needs no hashing then.
        if (row > 0 && texts[row] == texts[row - 1]) {
            distinct[row] = distinct[row - 1];
            continue;
        }
        auto found = distinctOf.find(texts[row]);
        if (found == distinctOf.end()) {
            found = distinctOf.insert(texts[row], int(distinctTexts.size()));
            distinctTexts.push_back(&texts[row]);
        }
        distinct[row] = *found;
    }
    const std::vector<qint64> rankOf = DistinctRanks(distinctTexts, collator);
    std::vector<qint64> ranks(texts.size());
    for (std::size_t row = 0; row < texts.size(); ++row)
        ranks[row] = rankOf[distinct[row]];
    return ranks;
}

// One sort key read from every row beforehand, so that comparing formats nothing. The texts are compared as they
// are until MakeSortKeys, after which they compare by their collated ranks.
class KeyValues {
public:
    // A row whose cell the column leaves empty sorts as an empty cell does, before every other; keys that a window
    // gives sort every row as it means them to.
    KeyValues(const RowStore& rows, const SortKey& key, const RowReader<bool>& filled, bool textsMayBeFigures,
              const QCollator& collator)
        : m_collator(collator)
    {
        for (int row = 0; row < rows.Count; ++row) {
            const bool empty = filled && !filled(rows.At(row));
            if (key.Number) {
                m_numbers.push_back(empty ? NoFigure : key.Number(rows.At(row)));
                continue;
            }
            m_texts.push_back(empty ? QString() : key.Text(rows.At(row)));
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
        keys.emplace_back(rows, key, column->KeysGiven ? RowReader<bool>{} : column->Filled,
                          column->Alignment == Qt::AlignRight, collator);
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
