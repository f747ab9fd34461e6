#include "core/sql/bulk.h"
#include "data/documents/ledger/booking.h"
#include "data/sales/correction_need.h"

namespace {

void WriteLots(const LedgerFacts& facts, const std::vector<StockLot>& lots)
{
    std::vector<StockLot> held;
    TDatabaseIdArray emptied;
    std::set<std::pair<TId, TId>> stockCards;
    for (const StockLot& lot : lots) {
        const bool isNew = lot.Id >= facts.FreeIds.Lot;
        if (isNew && !facts.StockCards.contains({lot.ItemId, lot.StockId}))
            stockCards.emplace(lot.ItemId, lot.StockId);
        if (lot.Count > 0)
            held.push_back(lot);
        else if (!isNew)
            emptied.push_back(lot.Id);
    }

    InsertRows(
        Sql("edge (VocabularyId,StockId)"), stockCards,
        [](Sql& statement, const auto& card) { statement.Append("%d,%d", card.first, card.second); },
        Sql("on duplicate key update StockId=StockId"));
    InsertRows(
        Sql("content (Id,StockId,VocabularyId,Count,Price)"), held,
        [](Sql& statement, const StockLot& lot) {
            statement.Append("%d,%d,%d,%d,%d", lot.Id, lot.StockId, lot.ItemId, lot.Count, lot.Price);
        },
        Sql("on duplicate key update Count=values(Count), Price=values(Price)"));
    if (!emptied.empty()) {
        Execute("delete from content where Id in (%s)", emptied);
        // Restored data may keep empty portions in a lot, and the lot's id can be given out again.
        Execute("update detail set ContentId=0 where ContentId in (%s)", emptied);
    }
}

void WriteStock(const LedgerFacts& facts, const Booking& booking)
{
    InsertFlowRows(booking.Rows);
    SaveDetailRows(booking.Portions);
    WriteLots(facts, booking.Lots);
    InsertRows(
        Sql("flow (Id,ActualCount,DisposedCount)"), std::views::values(booking.Sources),
        [](Sql& statement, const SourceRow& row) {
            statement.Append("%d,%d,%d", row.Id, row.ActualCount, row.DisposedCount);
        },
        Sql("on duplicate key update ActualCount=values(ActualCount), DisposedCount=values(DisposedCount)"));

    std::map<TId, TMoney> newPrices = booking.RecordPrices;
    std::erase_if(newPrices, [&](const auto& price) { return facts.RecordPrices.at(price.first) == price.second; });
    UpdateById(Sql("update vocabulary4 D set Price="), newPrices);
}

void WriteOrders(const TDocument& document, const Booking& booking)
{
    InsertRows(Sql("ordercontent (FlowId,AgentId,OrderId,Price,UseValut,Discount,VatId,AltName)"), booking.SaleLinks,
               [&](Sql& statement, const SaleLink& link) {
                   const SaleTerms& terms = link.Terms;
                   statement.Append("%d,%d,%d,%d,%d,%d,%d,'%s'", link.FlowId, document.AgentId, link.OrderId,
                                    terms.Price, terms.UseValut, terms.Discount, terms.VatId, terms.AltName);
               });
    InsertRows(Sql("exordercontent (FlowId,AgentId,OrderId)"), booking.PurchaseRows, [&](Sql& statement, TId flowId) {
        statement.Append("%d,%d,%d", flowId, document.AgentId, document.OrderId);
    });
    ChangeOrderDone(booking.OrderDone);
    RecountExOrderDone(booking.SupplierOrders);
    if (!booking.SaleDocuments.empty())
        UpdateInvoiceCorNeed(SelectAll<TId>("select distinct InvoiceId from documentinvoice where DocumentId in (%s)",
                                            booking.SaleDocuments));
}

// An order that has received all it was opened for is closed; a correction never opens it again.
void WriteOutput(const TDocument& document, const OutputFacts& order)
{
    const TQuantity received = NetCount(document.Lines);
    const TQuantity done = order.Done + received;
    const bool closes = document.ForceClose || (received > 0 && done >= order.Count);
    Execute("update commision set Doc=1, Done=%d, Count=%d%s where Id=%d", done, std::max(order.Count, done),
            SqlIf(closes, Sql(", CloseDate=%d", document.RegDate)), document.CommisionId);
}

void WriteCommision(const LedgerEntry& entry, const LedgerFacts& facts, const Booking& booking)
{
    const TId commisionId = entry.Document.CommisionId;
    InsertRows(Sql("commisioncontent (FlowId,CommisionId,RequestId,Nominator,Denominator)"), booking.CardLinks,
               [&](Sql& statement, const CardLink& link) {
                   statement.Append("%d,%d,%d,%d,%d", link.FlowId, commisionId, link.RequestId, link.CardCount,
                                    link.Count);
               });
    UpdateById(Sql("update commisionrequest set Done=Done+"), booking.CardDone);
    UpdateById(Sql("update commisionrequest set DoneWaste=DoneWaste+"), booking.CardWaste);
    if (entry.Rule.Effect == OrderEffect::CardIssue)
        Execute("update commision set Doc=1 where Id=%d", commisionId);
    if (entry.Rule.Effect == OrderEffect::Output)
        WriteOutput(entry.Document, facts.Output);
}

} // namespace

void WriteBooking(const LedgerEntry& entry, const LedgerFacts& facts, const Booking& booking)
{
    WriteStock(facts, booking);
    WriteOrders(entry.Document, booking);
    WriteCommision(entry, facts, booking);
    SaveReservationRows(facts.Reservations, booking.Reservations);
}
