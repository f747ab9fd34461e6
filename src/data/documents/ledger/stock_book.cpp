#include "data/documents/ledger/stock_book.h"

#include "core/numbers.h"

#include <algorithm>
#include <limits>

namespace {

template <class T>
std::vector<T> Values(const std::map<TId, T>& all)
{
    std::vector<T> values;
    values.reserve(all.size());
    for (const auto& [id, value] : all)
        values.push_back(value);
    return values;
}

template <class T>
const T& Find(const std::map<TId, T>& changed, const std::map<TId, T>& read, TId id)
{
    const auto found = changed.find(id);
    return found != changed.end() ? found->second : read.at(id);
}

} // namespace

StockBook::StockBook(const std::map<TId, StockLot>& lots, const std::map<TId, StockPortion>& portions,
                     const std::map<TId, TValuation>& valuations, LedgerIds freeIds)
    : m_readLots(lots), m_readPortions(portions), m_valuations(valuations), m_freeIds(freeIds)
{
    m_readLotShelves.reserve(lots.size());
    for (const auto& [id, lot] : lots)
        m_readLotShelves.push_back({{lot.StockId, lot.ItemId}, id});
    m_readPortionShelves.reserve(portions.size());
    for (const auto& [id, portion] : portions) {
        const StockLot& lot = lots.at(portion.LotId);
        m_readPortionShelves.push_back({{lot.StockId, lot.ItemId}, id});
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
    m_portions[portion.Id] = portion;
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
    return Find(m_portions, m_readPortions, portionId);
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
    return Values(m_lots);
}

std::vector<StockPortion> StockBook::ChangedPortions() const
{
    return Values(m_portions);
}

const ValuationRule& StockBook::Rule(TId itemId) const
{
    const auto found = m_valuations.find(itemId);
    return ValuationRuleOf(found == m_valuations.end() ? TValuation::Fifo : found->second);
}

const StockLot& StockBook::Lot(TId lotId) const
{
    return Find(m_lots, m_readLots, lotId);
}

// A lot or a portion that is about to change is copied from what was read, once.
StockLot& StockBook::ChangedLot(TId lotId)
{
    if (const auto changed = m_lots.find(lotId); changed != m_lots.end())
        return changed->second;
    return m_lots.emplace(lotId, m_readLots.at(lotId)).first->second;
}

StockPortion& StockBook::ChangedPortion(TId portionId)
{
    if (const auto changed = m_portions.find(portionId); changed != m_portions.end())
        return changed->second;
    return m_portions.emplace(portionId, m_readPortions.at(portionId)).first->second;
}

StockLot& StockBook::LotToFill(TId stockId, const FlowRow& row)
{
    const ShelfKey shelf{stockId, row.VocabularyId};
    if (Rule(row.VocabularyId).MergesLots) {
        TId last = 0;
        ForEachOnShelf(m_readLotShelves, m_addedLotShelves, shelf, [&](TId id) { last = id; });
        if (last != 0 && Lot(last).Count > 0)
            return ChangedLot(last);
    }

    const TId id = m_freeIds.Lot++;
    m_addedLotShelves.push_back({shelf, id});
    return m_lots[id] = {.Id = id, .StockId = stockId, .ItemId = row.VocabularyId, .Price = row.Price};
}

void StockBook::Remove(FlowRow row, TId portionId, bool reprice)
{
    StockPortion& portion = ChangedPortion(portionId);
    StockLot& lot = ChangedLot(portion.LotId);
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
