#include "data/documents/ledger/stock_book.h"

#include "core/numbers.h"

#include <algorithm>
#include <limits>

namespace {

template <class T>
std::vector<T> Pick(const std::map<TId, T>& all, const std::set<TId>& ids)
{
    std::vector<T> picked;
    for (const TId id : ids)
        picked.push_back(all.at(id));
    return picked;
}

} // namespace

StockBook::StockBook(std::map<TId, StockLot> lots, std::map<TId, StockPortion> portions,
                     std::map<TId, TValuation> valuations, LedgerIds freeIds)
    : m_lots(std::move(lots)), m_portions(std::move(portions)), m_valuations(std::move(valuations)), m_freeIds(freeIds)
{
    for (const auto& [id, lot] : m_lots)
        m_shelves[{lot.StockId, lot.ItemId}].Lots.push_back(id);
    for (const auto& [id, portion] : m_portions) {
        const StockLot& lot = m_lots.at(portion.LotId);
        m_shelves[{lot.StockId, lot.ItemId}].Portions.push_back(id);
    }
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
    m_changedPortions.insert(portion.Id);
    m_shelves[{lot.StockId, lot.ItemId}].Portions.push_back(portion.Id);

    row.DetailId = portion.Id;
    row.Kind = FlowRowKind::CreatedPortion;
    Move(lot, portion.Count, row, lot.Count > 0);
}

void StockBook::Take(FlowRow row, TId portionId)
{
    row.Price = m_lots.at(Portion(portionId).LotId).Price;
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

TQuantity StockBook::Count(TId stockId, TId itemId) const
{
    TQuantity count = 0;
    if (const auto shelf = m_shelves.find({stockId, itemId}); shelf != m_shelves.end()) {
        for (const TId lotId : shelf->second.Lots)
            count += m_lots.at(lotId).Count;
    }
    return count;
}

std::vector<StockPortion> StockBook::Portions(TId stockId, TId itemId) const
{
    std::vector<StockPortion> portions;
    const auto shelf = m_shelves.find({stockId, itemId});
    if (shelf == m_shelves.end())
        return portions;

    for (const TId id : shelf->second.Portions) {
        if (Portion(id).Count > 0)
            portions.push_back(Portion(id));
    }
    std::ranges::sort(portions, {}, [](const StockPortion& each) { return std::pair(each.LotId, each.Id); });
    if (Rule(itemId).Taking == LotOrder::NewestFirst)
        std::ranges::reverse(portions);
    return portions;
}

bool StockBook::HoldsPrice(const StockPortion& portion, TMoney price) const
{
    const StockLot& lot = m_lots.at(portion.LotId);
    return lot.Price == price || Rule(lot.ItemId).MergesLots;
}

std::vector<StockLot> StockBook::ChangedLots() const
{
    return Pick(m_lots, m_changedLots);
}

std::vector<StockPortion> StockBook::ChangedPortions() const
{
    return Pick(m_portions, m_changedPortions);
}

const ValuationRule& StockBook::Rule(TId itemId) const
{
    const auto found = m_valuations.find(itemId);
    return ValuationRuleOf(found == m_valuations.end() ? TValuation::Fifo : found->second);
}

StockLot& StockBook::LotToFill(TId stockId, const FlowRow& row)
{
    std::vector<TId>& lots = m_shelves[{stockId, row.VocabularyId}].Lots;
    if (Rule(row.VocabularyId).MergesLots && !lots.empty() && m_lots.at(lots.back()).Count > 0)
        return m_lots.at(lots.back());

    const TId id = m_freeIds.Lot++;
    lots.push_back(id);
    return m_lots[id] = {.Id = id, .StockId = stockId, .ItemId = row.VocabularyId, .Price = row.Price};
}

void StockBook::Remove(FlowRow row, TId portionId, bool reprice)
{
    StockPortion& portion = m_portions.at(portionId);
    StockLot& lot = m_lots.at(portion.LotId);
    const TQuantity quantity = std::abs(row.Count);
    portion.Count -= quantity;
    // An averaged lot may live for years; were its empty portions left in it, every issue would have to step over them.
    if (portion.Count == 0)
        portion.LotId = 0;
    m_changedPortions.insert(portionId);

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
    m_changedLots.insert(lot.Id);

    const TMoney explained = (change == row.Count ? 1 : -1) * StockValue(row.Count, row.Price);
    row.Difference = StockValue(lot.Count, lot.Price) - before - explained;
    Note(row);
}
