#include "data/documents/ledger/booking.h"

#include "core/definitions/fixed_texts.h"
#include "core/numbers.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {

const QString DifferenceTooLargeText = QStringLiteral("Odchylenie wartości pozycji przekracza dopuszczalny zakres");

// Returns whose reduction opens their source row again. For the other returns it stays closed.
constexpr TDocTypes ReopeningKinds{TDocType::WZZ, TDocType::PZZ};

class Booker {
public:
    Booker(const LedgerEntry& entry, const LedgerFacts& facts, StockBook& stock)
        : m_entry(entry), m_document(entry.Document), m_facts(facts), m_stock(stock)
    {
    }

    Result<Booking> Book(const Movements& movements);

private:
    bool MoveStock(const Movement& move);
    bool TakeFromPortions(const Movement& move, FlowRow row);
    std::vector<StockPortion> PortionsFor(const Movement& move) const;
    void ReceiveTransfer();

    void LinkRows(const Movement& move, std::span<const FlowRow> rows);
    void LinkToCard(const TFlowItem& line, std::span<const FlowRow> rows);
    SaleTerms TermsOf(const Movement& move) const;
    void ChargeSource(const Movement& move);
    void ChangeOpenCount(const SourceRow& source, TQuantity actual, TQuantity disposed);
    const SourceRow* SourceOf(const SourceRow& row) const;
    void SetRecordPrice(const Movement& move);
    void MoveReservations(const Movements& movements);
    void Assign(ReservationSource source, StockChange received);

    const LedgerEntry& m_entry;
    const TDocument& m_document;
    const LedgerFacts& m_facts;
    StockBook& m_stock;
    Booking m_booking;
    std::vector<TId> m_rowLocations; // The location on each row's line.
};

Result<Booking> Booker::Book(const Movements& movements)
{
    for (const Movement& move : movements) {
        const std::size_t firstRow = m_stock.Rows().size();
        if (!MoveStock(move))
            return Refuse(TotalQuantityExceededText);
        m_rowLocations.resize(m_stock.Rows().size(), move.Line->LocationItemId);
        SetRecordPrice(move);
        if (move.Source)
            ChargeSource(move);
        else
            LinkRows(move, std::span(m_stock.Rows()).subspan(firstRow));
    }
    if (m_entry.Rule.Lines == LineRule::Transfer)
        ReceiveTransfer();
    if (m_entry.IsCorrection && m_entry.Rule.Effect == OrderEffect::Sale && m_entry.Rule.Lines != LineRule::Return)
        m_booking.SaleDocuments.insert(m_document.ReferenceId);
    MoveReservations(movements);

    if (std::ranges::any_of(m_stock.Rows(), [](const FlowRow& row) { return !std::in_range<qint32>(row.Difference); }))
        return Refuse(DifferenceTooLargeText);
    m_booking.Rows = m_stock.Rows();
    m_booking.Lots = m_stock.ChangedLots();
    m_booking.Portions = m_stock.ChangedPortions();
    return std::move(m_booking);
}

// False when the portions do not cover the line.
bool Booker::MoveStock(const Movement& move)
{
    FlowRow row{
        .DocumentId = m_facts.FreeIds.Document,
        .DoqumentId = m_entry.IsCorrection && !move.Source ? m_document.ReferenceId : 0,
        .ReferenceId = move.Source ? move.Source->Id : 0,
        .VocabularyId = move.ItemId(),
        .Count = move.Count,
        .Price = move.Price,
    };
    if (move.TakesStock())
        return TakeFromPortions(move, row);
    if (move.Action == StockAction::None) {
        m_stock.Note(row);
        return true;
    }

    StockPlacement place{.StockId = m_document.StockId, .LocationId = move.Line->LocationItemId};
    if (move.Source)
        place.OriginId = move.Source->OriginId;
    else
        row.PartId = move.Line->PartId;
    m_stock.Put(row, place);
    return true;
}

bool Booker::TakeFromPortions(const Movement& move, FlowRow row)
{
    TQuantity left = move.Quantity();
    for (const StockPortion& portion : PortionsFor(move)) {
        const TQuantity taken = std::min(left, portion.Count);
        row.Count = move.Count < 0 ? -taken : taken;
        if (move.Action == StockAction::Take)
            m_stock.Take(row, portion.Id);
        else
            m_stock.TakeAt(row, portion.Id);
        left -= taken;
        if (left == 0)
            return true;
    }
    return false;
}

std::vector<StockPortion> Booker::PortionsFor(const Movement& move) const
{
    if (move.Line->DetailId > 0)
        return {m_stock.Portion(move.Line->DetailId)};
    std::vector<StockPortion> portions = m_stock.Portions(m_document.StockId, move.ItemId());
    if (move.Action == StockAction::Take)
        return portions;

    enum Rank { OwnPortion, OwnDelivery, JustAdded, SamePrice, Unfit };
    const auto rank = [&](const StockPortion& portion) {
        if (portion.Id >= m_facts.FreeIds.Portion && PriceCorrectedKinds.Has(m_document.DocType))
            return JustAdded;
        if (!m_stock.HoldsPrice(portion, move.Price))
            return Unfit;
        if (portion.Id == move.Source->DetailId)
            return OwnPortion;
        return portion.FlowId != 0 && portion.FlowId == move.Source->OriginId ? OwnDelivery : SamePrice;
    };
    std::erase_if(portions, [&](const StockPortion& portion) { return rank(portion) == Unfit; });
    std::ranges::stable_sort(portions, {}, rank);
    return portions;
}

// Runs after all the issues, so that a move within one warehouse cannot take its own arrivals.
void Booker::ReceiveTransfer()
{
    const std::vector<FlowRow> issued = m_stock.Rows();
    for (std::size_t i = 0; i < issued.size(); ++i) {
        FlowRow row = issued[i];
        ++row.DocumentId;
        m_stock.Put(row, {.StockId = m_document.TargetStockId,
                          .LocationId = m_rowLocations[i],
                          .OriginId = m_stock.Portion(row.DetailId).FlowId});
    }
}

void Booker::LinkRows(const Movement& move, std::span<const FlowRow> rows)
{
    const OrderEffect effect = m_entry.Rule.Effect;
    if (effect == OrderEffect::CardIssue)
        LinkToCard(*move.Line, rows);

    if (effect == OrderEffect::Purchase && move.FromOrder) {
        m_booking.PurchaseRows.push_back(rows.front().Id);
        m_booking.SupplierOrders.insert(m_document.OrderId);
    }

    if (effect == OrderEffect::Sale) {
        for (const FlowRow& row : rows)
            m_booking.SaleLinks.push_back({row.Id, move.FromOrder ? m_document.OrderId : 0, TermsOf(move)});
        if (move.FromOrder)
            m_booking.OrderDone[{m_document.OrderId, move.ItemId()}] += move.Count;
    }
}

// Shares the card's quantity among the rows by rounding the running sum, so that the shares add up exactly.
void Booker::LinkToCard(const TFlowItem& line, std::span<const FlowRow> rows)
{
    const TQuantity cardCount = line.RequestId > 0 ? line.ConvertedCount : line.Count;
    TQuantity counted = 0;
    TQuantity shared = 0;
    for (const FlowRow& row : rows) {
        counted += row.Count;
        const TQuantity share = MulDiv(cardCount, counted, line.Count) - shared;
        shared += share;
        m_booking.CardLinks.push_back({row.Id, line.RequestId, share, row.Count});
    }
    if (line.RequestId > 0)
        m_booking.CardDone[line.RequestId] += cardCount;
}

SaleTerms Booker::TermsOf(const Movement& move) const
{
    if (move.FromOrder)
        return m_facts.OrderLines.at(move.ItemId()).Terms;
    const auto earlier = m_facts.EarlierTerms.find(move.ItemId());
    return earlier == m_facts.EarlierTerms.end() ? SaleTerms{} : earlier->second;
}

// What a return or a reduction does to the rows behind it and to the card line they were issued for.
void Booker::ChargeSource(const Movement& move)
{
    const SourceRow& source = *move.Source;
    ChangeOpenCount(source, m_entry.IsCorrection ? move.Count : 0, -move.Quantity());

    const bool reducesReturn = m_entry.IsCorrection && m_entry.Rule.Lines == LineRule::Return;
    const SourceRow* first = reducesReturn ? SourceOf(source) : &source;
    if (!first)
        return;
    if (reducesReturn && ReopeningKinds.Has(m_document.DocType))
        ChangeOpenCount(*first, 0, move.Quantity());

    if (first->RequestId == 0)
        return;
    const TQuantity cardCount = CardCount(*first, move.Count);
    if (m_entry.Rule.Effect == OrderEffect::CardIssue)
        m_booking.CardDone[first->RequestId] += cardCount;
    else if (m_entry.Rule.Effect == OrderEffect::CardReturn)
        m_booking.CardDone[first->RequestId] -= cardCount;
    else if (m_entry.Rule.Effect == OrderEffect::CardWaste)
        m_booking.CardWaste[first->RequestId] += cardCount;
}

// Orders and invoices follow the open quantity of their rows.
void Booker::ChangeOpenCount(const SourceRow& source, TQuantity actual, TQuantity disposed)
{
    SourceRow& changed = m_booking.Sources.try_emplace(source.Id, source).first->second;
    changed.ActualCount += actual;
    changed.DisposedCount += disposed;

    if (source.OrderId != 0)
        m_booking.OrderDone[{source.OrderId, source.ItemId}] += disposed;
    if (source.ExOrderId != 0)
        m_booking.SupplierOrders.insert(source.ExOrderId);
    if (source.DocType == TDocType::WZ)
        m_booking.SaleDocuments.insert(source.DocumentId);
}

const SourceRow* Booker::SourceOf(const SourceRow& row) const
{
    const auto found = m_facts.Sources.find(row.ReferenceId);
    return found == m_facts.Sources.end() ? nullptr : &found->second;
}

void Booker::SetRecordPrice(const Movement& move)
{
    const bool bringsPrice = move.Action == StockAction::Put && (!move.Source || m_document.DocType == TDocType::MP);
    if (!bringsPrice || move.Price <= 0)
        return;
    if (m_facts.Cost || !ValuationRuleOf(m_facts.Valuations.at(move.ItemId())).FixedPrice)
        m_booking.RecordPrices[move.ItemId()] = move.Price;
}

void Booker::MoveReservations(const Movements& movements)
{
    const OrderEffect effect = m_entry.Rule.Effect;
    const ReservationSource source{.ExOrderId = effect == OrderEffect::Purchase ? m_document.OrderId : 0,
                                   .ExCommisionId = effect == OrderEffect::Output ? m_document.CommisionId : 0};
    Quantities issued;
    Quantities received;
    for (const Movement& move : movements) {
        if (m_entry.Rule.Lines == LineRule::Receive) {
            if (effect == OrderEffect::Output || move.FromOrder || move.Source)
                received[move.ItemId()] += move.Count;
        } else if (!move.Source) {
            issued[move.ItemId()] += move.Count;
        }
    }

    m_booking.Reservations = m_facts.Reservations;
    for (const auto& [itemId, count] : issued)
        ConsumeOrderReservations(m_booking.Reservations, ConsumerOf(m_entry), {m_document.StockId, itemId, count});
    for (const auto& [itemId, count] : received)
        Assign(source, {m_document.StockId, itemId, count});
}

void Booker::Assign(ReservationSource source, StockChange received)
{
    for (const ReservationRow& served : AssignWaitingReservations(m_booking.Reservations, source, received)) {
        m_booking.Served.insert({served.OrderId, served.CommisionId});
        if (served.ForStock)
            m_booking.OrderDone[{served.OrderId, served.VocabularyId}] += served.Count;
    }
}

} // namespace

Result<Booking> BookEntry(const LedgerEntry& entry, const LedgerFacts& facts)
{
    const Result<Movements> movements = PlanMovements(entry, facts);
    if (!movements)
        return Refuse(movements.error());

    StockBook stock(facts.Lots, facts.Portions, facts.Valuations, facts.FreeIds);
    if (const Result<> passed = CheckMovements(entry, facts, *movements, stock); !passed)
        return Refuse(passed.error());
    return Booker(entry, facts, stock).Book(*movements);
}
