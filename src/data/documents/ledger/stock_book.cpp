#include "data/documents/ledger/stock_book.h"

#include "core/numbers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

template <class T>
StockBook::Table<T>::Table(const std::map<TId, T>& read, TId firstFree)
    : m_changed(read.size(), false), m_firstAdded(firstFree)
{
    m_read.reserve(read.size());
    for (const auto& [id, value] : read)
        m_read.push_back(value);
}

template <class T>
template <class Self>
auto& StockBook::Table<T>::FindIn(Self& table, TId id)
{
    if (id >= table.m_firstAdded && id - table.m_firstAdded < static_cast<TId>(table.m_added.size()))
        return table.m_added[static_cast<std::size_t>(id - table.m_firstAdded)];
    const auto found = std::ranges::lower_bound(table.m_read, id, {}, &T::Id);
    if (found == table.m_read.end() || found->Id != id)
        throw std::out_of_range("no such lot or portion in the stock book");
    return *found;
}

template <class T>
T& StockBook::Table<T>::Changed(TId id)
{
    T& changed = FindIn(*this, id);
    if (&changed >= m_read.data() && &changed < m_read.data() + m_read.size())
        m_changed[static_cast<std::size_t>(&changed - m_read.data())] = true;
    return changed;
}

template <class T>
T& StockBook::Table<T>::Add(const T& added)
{
    return m_added.emplace_back(added);
}

template <class T>
std::vector<T> StockBook::Table<T>::ChangedValues() const
{
    std::vector<T> values;
    for (std::size_t index = 0; index < m_read.size(); ++index) {
        if (m_changed[index])
            values.push_back(m_read[index]);
    }
    values.insert(values.end(), m_added.begin(), m_added.end());
    return values;
}

StockBook::StockBook(const std::map<TId, StockLot>& lots, const std::map<TId, StockPortion>& portions,
                     const std::map<TId, TValuation>& valuations, LedgerIds freeIds)
    : m_valuations(valuations), m_lots(lots, freeIds.Lot), m_portions(portions, freeIds.Portion), m_freeIds(freeIds)
{
    m_readLotShelves.reserve(lots.size());
    for (const StockLot& lot : m_lots.Read())
        m_readLotShelves.push_back({{lot.StockId, lot.ItemId}, lot.Id});
    m_readPortionShelves.reserve(portions.size());
    for (const StockPortion& portion : m_portions.Read()) {
        const StockLot& lot = lots.at(portion.LotId);
        m_readPortionShelves.push_back({{lot.StockId, lot.ItemId}, portion.Id});
    }
    // Each shelf keeps its ids in the order of the maps.
    const auto byShelf = [](const Placed& each) { return std::pair(each.Shelf, each.Id); };
    std::ranges::sort(m_readLotShelves, {}, byShelf);
    std::ranges::sort(m_readPortionShelves, {}, byShelf);
}

void StockBook::Put(FlowRow row, const StockPlacement& place)
{
    StockLot& lot = LotToFill(place.StockId, row);
    const StockPortion portion{
        .Id = m_freeIds.Portion++,
        .LotId = lot.Id,
        .FlowId = place.OriginId.value_or(m_freeIds.Row),
        .LocationId = place.LocationId,
        .Count = std::abs(row.Count),
        .Kind = place.OriginId ? PortionKind::Copied : PortionKind::FirstReceipt,
    };
    m_portions.Add(portion);
    m_addedPortionShelves.push_back({{lot.StockId, lot.ItemId}, portion.Id});

    row.DetailId = portion.Id;
    row.Kind = FlowRowKind::CreatedPortion;
    Move(lot, portion.Count, row, lot.Count > 0);
}

void StockBook::Take(FlowRow row, TId portionId)
{
    row.Price = Lot(Portion(portionId).LotId).Price;
    Remove(row, portionId, false);
}

void StockBook::TakeAt(FlowRow row, TId portionId)
{
    Remove(row, portionId, Rule(row.VocabularyId).MergesLots);
}

void StockBook::Note(FlowRow row)
{
    row.Id = m_freeIds.Row++;
    m_rows.push_back(row);
}

const StockPortion& StockBook::Portion(TId portionId) const
{
    return m_portions.At(portionId);
}

template <class OnId>
void StockBook::ForEachOnShelf(const std::vector<Placed>& read, const std::vector<Placed>& added, const ShelfKey& shelf,
                               OnId onId) const
{
    const auto [first, last] = std::ranges::equal_range(read, shelf, {}, &Placed::Shelf);
    for (auto each = first; each != last; ++each)
        onId(each->Id);
    for (const Placed& each : added) {
        if (each.Shelf == shelf)
            onId(each.Id);
    }
}

TQuantity StockBook::Count(TId stockId, TId itemId) const
{
    TQuantity count = 0;
    ForEachOnShelf(m_readLotShelves, m_addedLotShelves, {stockId, itemId}, [&](TId id) { count += Lot(id).Count; });
    return count;
}

std::vector<StockPortion> StockBook::Portions(TId stockId, TId itemId) const
{
    std::vector<StockPortion> portions;
    ForEachOnShelf(m_readPortionShelves, m_addedPortionShelves, {stockId, itemId}, [&](TId id) {
        if (const StockPortion& portion = Portion(id); portion.Count > 0)
            portions.push_back(portion);
    });
    std::ranges::sort(portions, {}, [](const StockPortion& each) { return std::pair(each.LotId, each.Id); });
    if (Rule(itemId).Taking == LotOrder::NewestFirst)
        std::ranges::reverse(portions);
    return portions;
}

bool StockBook::HoldsPrice(const StockPortion& portion, TMoney price) const
{
    const StockLot& lot = Lot(portion.LotId);
    return lot.Price == price || Rule(lot.ItemId).MergesLots;
}

std::vector<StockLot> StockBook::ChangedLots() const
{
    return m_lots.ChangedValues();
}

std::vector<StockPortion> StockBook::ChangedPortions() const
{
    return m_portions.ChangedValues();
}

const ValuationRule& StockBook::Rule(TId itemId) const
{
    const auto found = m_valuations.find(itemId);
    return ValuationRuleOf(found == m_valuations.end() ? TValuation::Fifo : found->second);
}

const StockLot& StockBook::Lot(TId lotId) const
{
    return m_lots.At(lotId);
}

StockLot& StockBook::LotToFill(TId stockId, const FlowRow& row)
{
    const ShelfKey shelf{stockId, row.VocabularyId};
    if (Rule(row.VocabularyId).MergesLots) {
        TId last = 0;
        ForEachOnShelf(m_readLotShelves, m_addedLotShelves, shelf, [&](TId id) { last = id; });
        if (last != 0 && Lot(last).Count > 0)
            return m_lots.Changed(last);
    }

    const TId id = m_freeIds.Lot++;
    m_addedLotShelves.push_back({shelf, id});
    return m_lots.Add({.Id = id, .StockId = stockId, .ItemId = row.VocabularyId, .Price = row.Price});
}

void StockBook::Remove(FlowRow row, TId portionId, bool reprice)
{
    StockPortion& portion = m_portions.Changed(portionId);
    StockLot& lot = m_lots.Changed(portion.LotId);
    const TQuantity quantity = std::abs(row.Count);
    portion.Count -= quantity;
    // An averaged lot may live for years; were its empty portions left in it, every issue would have to step over them.
    if (portion.Count == 0)
        portion.LotId = 0;

    row.DetailId = portionId;
    row.Kind = FlowRowKind::TookFromPortion;
    Move(lot, -quantity, row, reprice);
}

void StockBook::Move(StockLot& lot, TQuantity change, FlowRow row, bool reprice)
{
    const TMoney before = StockValue(lot.Count, lot.Price);
    lot.Count += change;
    if (reprice && lot.Count > 0) {
        const Wide moved = StockValue(std::abs(change), row.Price);
        const Wide value = change > 0 ? before + moved : before - moved;
        if (value >= 0 && value <= std::numeric_limits<qint64>::max())
            lot.Price = MulDiv(static_cast<qint64>(value), QuantityScale, lot.Count);
    }

    const TMoney explained = (change == row.Count ? 1 : -1) * StockValue(row.Count, row.Price);
    row.Difference = StockValue(lot.Count, lot.Price) - before - explained;
    Note(row);
}
