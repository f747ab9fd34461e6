#include "data/documents/ledger/ledger_facts.h"

#include "core/sql/engine.h"
#include "core/sql/sql.h"
#include "data/admin/firm_settings.h"
#include "data/admin/state.h"
#include "data/admin/valuation.h"
#include "data/costing/order_cost.h"
#include "data/items/item_sql.h"
#include "data/stocktaking/stocktaking.h"

#include <limits>
#include <optional>

// Tables go by their own names here, as the lock knows them: see `LedgerTables`.

namespace {

std::set<TId> IdsOf(const TFlowList& lines, TId TFlowItem::*field)
{
    std::set<TId> ids;
    for (const TFlowItem& line : lines) {
        if (line.*field > 0)
            ids.insert(line.*field);
    }
    return ids;
}

TDatabaseIdArray StockIdsOf(const TDocument& document)
{
    TDatabaseIdArray stockIds{document.StockId};
    if (document.TargetStockId != 0)
        stockIds.push_back(document.TargetStockId);
    return stockIds;
}

// A plain receipt reads only the lots that it merges with, so the values of the others come with the items. It goes
// into one warehouse: the entry drops any other.
bool ReadsFewLots(const LedgerEntry& entry)
{
    return entry.Rule.Lines == LineRule::Receive && !entry.IsCorrection && entry.Document.TargetStockId == 0;
}

// A document of one warehouse learns with its items whether a stocktaking has counted one of them there; a document
// of two asks in the probe, since a join cannot go by the key of two warehouses. Any entry refuses the document before
// the facts' sums matter, so the rows that its entries repeat in a join do no harm.
bool CountedWithItems(const LedgerEntry& entry)
{
    return entry.Document.TargetStockId == 0;
}

// The items' selects also read the lines' locations; what belongs to items only is kept from them, when there are any.
Sql LineItemsOnly(const TDocument& document)
{
    const std::set<TId> items = IdsOf(document.Lines, &TFlowItem::VocabularyId);
    std::set<TId> read = items;
    read.merge(IdsOf(document.Lines, &TFlowItem::LocationItemId));
    return SqlIf(read.size() != items.size(), Sql(" and D.Id in (%s)", ItemIdsOf(document.Lines)));
}

Sql CountedJoin(const LedgerEntry& entry)
{
    return SqlIf(CountedWithItems(entry),
                 Sql(" left join remanent on remanent.StockId=%d and remanent.VocabularyId=D.Id%s",
                     entry.Document.StockId, LineItemsOnly(entry.Document)));
}

// With each item, whether it already has its stock card in the document's warehouses (bit 1 for the first, bit 2 for
// the target one), whether it is counted and, for a plain receipt, what its lots there are worth. The cards and lots
// are joined and grouped by the item rather than asked for item by item, which spares the server a subquery per line;
// a receipt's one warehouse gives each item one card at most, so the card does not repeat its lots. One mention of
// each locked table.
Sql ItemsSelect(const LedgerEntry& entry)
{
    const TDocument& document = entry.Document;
    std::set<TId> ids = IdsOf(document.Lines, &TFlowItem::VocabularyId);
    ids.merge(IdsOf(document.Lines, &TFlowItem::LocationItemId));
    const bool valued = ReadsFewLots(entry);
    const Sql counted = CountedWithItems(entry) ? Sql("max(remanent.Id is not null)") : Sql("0");
    const Sql value = SqlIf(valued, Sql(",least(ifnull(sum(floor(0.001*content.Count*content.Price+0.5)),0),%d)",
                                        std::numeric_limits<qint64>::max()));
    const Sql lots =
        SqlIf(valued, Sql(" left join content on content.StockId=%d and content.VocabularyId=D.Id", document.StockId));
    return Sql(
        "select straight_join D.Id,A.WordType,D.Price,"
        "bit_or(case edge.StockId when %d then 1 when %d then 2 else 0 end),%s%s from %s"
        " left join edge on edge.VocabularyId=D.Id and edge.StockId in (%s)%s%s where D.Id in (%s) group by D.Id",
        document.StockId, document.TargetStockId, counted, value, ItemGroupTables(), StockIdsOf(document),
        CountedJoin(entry), lots, ids);
}

// A document of one warehouse that reads all its items' lots there (all but receipts, returns and corrections) reads
// them, with their portions, in the same select as its items: the server plans one statement where it would plan two.
// The lots come to the lines' own items only, not to their locations.
bool ReadsLotsWithItems(const LedgerEntry& entry)
{
    return entry.Document.TargetStockId == 0 && !entry.IsCorrection && entry.Rule.Lines != LineRule::Receive &&
           entry.Rule.Lines != LineRule::Return;
}

Sql ItemsWithLotsSelect(const LedgerEntry& entry)
{
    const TDocument& document = entry.Document;
    std::set<TId> ids = IdsOf(document.Lines, &TFlowItem::VocabularyId);
    ids.merge(IdsOf(document.Lines, &TFlowItem::LocationItemId));
    return Sql("select straight_join D.Id,A.WordType,D.Price,edge.StockId is not null,remanent.Id is not null,"
               "content.Id,content.StockId,content.VocabularyId,content.Count,content.Price,"
               "detail.Id,detail.ContentId,detail.FlowId,detail.VocabularyId,detail.Count,detail.Kind from %s"
               " left join edge on edge.VocabularyId=D.Id and edge.StockId=%d%s"
               " left join content force index (StockId) on content.StockId=%d and content.VocabularyId=D.Id%s"
               " left join detail on ContentId=content.Id and detail.Count>0 where D.Id in (%s)",
               ItemGroupTables(), document.StockId, CountedJoin(entry), document.StockId, LineItemsOnly(document), ids);
}

// The columns that both selects of the items begin with.
struct ItemColumns {
    TId Id = 0;
    qint64 Kind = 0;
    TMoney Price = 0;
    qint64 Cards = 0;
    bool Counted = false;
};

void AddLot(const LedgerEntry& entry, const StockLot& lot, const StockPortion& portion, LedgerFacts& facts)
{
    if (facts.Lots.emplace(lot.Id, lot).second && !ReadsFewLots(entry))
        facts.StockValues[{lot.ItemId, lot.StockId}] += StockValue(lot.Count, lot.Price);
    if (portion.Id != 0)
        facts.Portions[portion.Id] = portion;
}

void LoadItems(const LedgerEntry& entry, const Sql& itemsSelect, LedgerFacts& facts)
{
    const TFlowList& lines = entry.Document.Lines;
    const TDatabaseIdArray stockIds = StockIdsOf(entry.Document);
    const bool valued = ReadsFewLots(entry);
    const bool withLots = ReadsLotsWithItems(entry);
    const TValuationMethods methods = LoadValuationMethods();
    const auto addItem = [&](const ItemColumns& item) {
        facts.Valuations[item.Id] = methods[static_cast<TIndexKind>(item.Kind)];
        facts.RecordPrices[item.Id] = item.Price;
        facts.ItemCounted = facts.ItemCounted || item.Counted;
        for (std::size_t stock = 0; stock < stockIds.size(); ++stock) {
            if (item.Cards & (1 << stock))
                facts.StockCards.emplace(item.Id, stockIds[stock]);
        }
    };
    for (TMySqlQuery row = Engine().OpenQuery(itemsSelect); row.Next();) {
        if (withLots) {
            const auto [item, lot, portion] = ReadRow<ItemColumns, StockLot, StockPortion>(row);
            addItem(item);
            if (lot.Id != 0)
                AddLot(entry, lot, portion, facts);
        } else {
            const auto [item, value] = ReadRow<ItemColumns, qint64>(row);
            addItem(item);
            if (valued)
                facts.StockValues[{item.Id, stockIds[0]}] = value;
        }
    }

    if (const std::set<TId> batches = IdsOf(lines, &TFlowItem::PartId); !batches.empty()) {
        for (const TId id : SelectAll<TId>("select Id from part where Id in (%s)", batches))
            facts.Batches.insert(id);
    }
}

// Returns the rows that these refer to in turn.
std::set<TId> LoadSourceRows(const std::set<TId>& ids, LedgerFacts& facts)
{
    std::set<TId> referred;
    if (ids.empty())
        return referred;
    for (const SourceRow& row : SelectAll<SourceRow>(
             "select flow.Id,ReferenceId,flow.VocabularyId,ActualCount,DisposedCount,flow.Price,DetailId,detail.FlowId,"
             "document.Id,DocType,documentagent.AgentId,documentcommision.CommisionId,EmployerId,"
             "ordercontent.OrderId,exordercontent.OrderId,RequestId,Nominator,Denominator "
             "from flow join document on document.Id=if(DoqumentId=0,flow.DocumentId,DoqumentId) "
             "left join detail on detail.Id=DetailId "
             "left join documentagent on documentagent.DocumentId=document.Id "
             "left join documentcommision on documentcommision.DocumentId=document.Id "
             "left join documentemployer on documentemployer.DocumentId=document.Id "
             "left join ordercontent on ordercontent.FlowId=flow.Id "
             "left join exordercontent on exordercontent.FlowId=flow.Id "
             "left join commisioncontent on commisioncontent.FlowId=flow.Id where flow.Id in (%s)",
             ids)) {
        facts.Sources[row.Id] = row;
        if (row.ReferenceId != 0)
            referred.insert(row.ReferenceId);
    }
    return referred;
}

// A plain receipt looks only at the lots that it merges with.
std::vector<TId> ItemsWhoseLotsMatter(const LedgerEntry& entry, const LedgerFacts& facts)
{
    TDatabaseIdArray ids = ItemIdsOf(entry.Document.Lines);
    if (ReadsFewLots(entry)) {
        std::erase_if(ids, [&](TId id) {
            return !facts.Valuations.contains(id) || !ValuationRuleOf(facts.Valuations.at(id)).MergesLots;
        });
    }
    return ids;
}

// The caller's checks, whether a reservation waits for an item, whether a stocktaking counted one (when the items'
// select cannot tell) and the free ids, in one select with the state rows, and the checks on tables named twice in
// another.
struct Probe {
    std::vector<Sql> Expressions;
    std::vector<std::size_t> First; // the checks answered in the select, in the order of its columns
    std::vector<std::size_t> Again;
    bool NamesState = false;
    bool AsksCounted = false;

    Probe(const LedgerEntry& entry, const std::vector<LedgerCheck>& checks) : AsksCounted(!CountedWithItems(entry))
    {
        const TDatabaseIdArray itemIds = ItemIdsOf(entry.Document.Lines);
        std::set<QString> named;
        for (std::size_t check = 0; check < checks.size(); ++check) {
            if (named.insert(checks[check].Table).second) {
                First.push_back(check);
                Expressions.push_back(Sql("exists(%s)", checks[check].Select));
            } else {
                Again.push_back(check);
            }
        }
        if (AsksCounted)
            Expressions.push_back(Sql("exists(%s)", RemanentCountedSelect(StockIdsOf(entry.Document), itemIds)));
        Expressions.push_back(Sql("exists(select 1 from reservationwait where VocabularyId in (%s))", itemIds));
        for (const char* table : {"document", "flow", "content", "detail"})
            Expressions.push_back(Sql("(select ifnull(max(Id),0)+1 from %s)", Sql::Trusted(table)));
        NamesState = named.contains("state");
    }

    // The state rows come along, for the numbering and the working date.
    Sql Select() const
    {
        return NamesState ? Sql("select %s", Sql::Join(Expressions, ",")) : ScalarsWithStateRowsSelect(Expressions);
    }

    // Returns whether reservations wait.
    bool Read(const std::vector<LedgerCheck>& checks, LedgerFacts& facts) const
    {
        const std::vector<qint64> answers =
            NamesState ? SelectScalars(Expressions) : SelectScalarsWithStateRows(Expressions);
        facts.Found.assign(checks.size(), true);
        for (std::size_t answer = 0; answer < First.size(); ++answer)
            facts.Found[First[answer]] = answers[answer] != 0;
        for (const std::size_t check : Again)
            facts.Found[check] = Exists(checks[check].Select);
        std::size_t own = First.size();
        if (AsksCounted)
            facts.ItemCounted = answers[own++] != 0;
        facts.FreeIds = {answers[own + 1], answers[own + 2], answers[own + 3], answers[own + 4]};
        return answers[own] != 0;
    }
};

Sql LotsSelect(const LedgerEntry& entry, const TDatabaseIdArray& itemIds)
{
    return Sql("select content.Id,StockId,content.VocabularyId,content.Count,Price,"
               "detail.Id,ContentId,FlowId,detail.VocabularyId,detail.Count,Kind "
               "from content force index (StockId) left join detail on ContentId=content.Id and detail.Count>0 "
               "where StockId in (%s) and content.VocabularyId in (%s)",
               StockIdsOf(entry.Document), itemIds);
}

// The lots' select of every line's item may have been made already, to be sent ahead.
void LoadStock(const LedgerEntry& entry, const std::optional<Sql>& allLotsSelect, LedgerFacts& facts)
{
    const TDatabaseIdArray itemIds = allLotsSelect ? TDatabaseIdArray{} : ItemsWhoseLotsMatter(entry, facts);
    if (!allLotsSelect && itemIds.empty())
        return;
    for (const auto& [lot, portion] :
         SelectAll<StockLot, StockPortion>(allLotsSelect ? *allLotsSelect : LotsSelect(entry, itemIds)))
        AddLot(entry, lot, portion, facts);
}

void LoadOrder(const LedgerEntry& entry, LedgerFacts& facts)
{
    const TDocument& document = entry.Document;
    const bool isSale = entry.Rule.Effect == OrderEffect::Sale;
    if (document.OrderId != 0) {
        for (const OrderLine& line : isSale ? LoadOrderLines(document.OrderId) : LoadExOrderLines(document.OrderId))
            facts.OrderLines[line.ItemId] = line;
    }
    if (isSale && entry.IsCorrection) {
        for (const auto& [itemId, terms] : SelectAll<TId, SaleTerms>(
                 "select VocabularyId,ordercontent.Price,UseValut,Discount,VatId,AltName from flow "
                 "join ordercontent on FlowId=flow.Id where DocumentId=%d or DoqumentId=%0:d order by flow.Id",
                 document.ReferenceId))
            facts.EarlierTerms.emplace(itemId, terms);
    }
}

void LoadCommision(const LedgerEntry& entry, LedgerFacts& facts)
{
    const TDocument& document = entry.Document;
    if (entry.Rule.Effect == OrderEffect::CardIssue) {
        for (const CardLineFacts& line : SelectAll<CardLineFacts>(
                 "select Id,VocabularyId,Count-Done from commisionrequest where CommisionId=%d", document.CommisionId))
            facts.CardLines[line.Id] = line;
    }
    if (entry.Rule.Effect == OrderEffect::Output) {
        facts.Output = SelectValue<OutputFacts>("select Count,Done from commision where Id=%d", document.CommisionId);
        if (document.UseCostPrice && GetStaticOption(TStaticKey::AutomaticReceiptPrices))
            facts.Cost = GetCommisionCost(document.CommisionId).value_or(CommisionCost{}).Cost;
    }
}

} // namespace

LedgerFacts LoadLedgerFacts(const LedgerEntry& entry, const std::vector<LedgerCheck>& checks)
{
    LedgerFacts facts;
    const TFlowList& lines = entry.Document.Lines;
    // The reads that do not wait for each other's answers go in one round trip.
    const Probe probe(entry, checks);
    const bool withLots = ReadsLotsWithItems(entry);
    const Sql itemsSelect = withLots ? ItemsWithLotsSelect(entry) : ItemsSelect(entry);
    std::vector<Sql> reads{probe.Select(), itemsSelect};
    std::optional<Sql> allLotsSelect;
    if (!withLots && !ReadsFewLots(entry) && !entry.IsCorrection && entry.Rule.Lines != LineRule::Return) {
        allLotsSelect = LotsSelect(entry, ItemIdsOf(lines));
        reads.push_back(*allLotsSelect);
    }
    Engine().Prefetch(reads);
    const bool reservationsWait = probe.Read(checks, facts);
    if (std::ranges::find(facts.Found, false) != facts.Found.end())
        return facts;
    LoadItems(entry, itemsSelect, facts);
    if (entry.IsCorrection || entry.Rule.Lines == LineRule::Return)
        LoadSourceRows(LoadSourceRows(IdsOf(lines, &TFlowItem::Id), facts), facts);
    if (!withLots)
        LoadStock(entry, allLotsSelect, facts);
    LoadOrder(entry, facts);
    LoadCommision(entry, facts);
    if (reservationsWait)
        facts.Reservations = LoadReservationRows(ItemIdsOf(lines));
    return facts;
}
