#include "sales/lists/list_queries.h"

#include "core/dates.h"
#include "core/sql/id_stretch.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"

#include <QHash>

#include <algorithm>

std::vector<ListedInvoice> LoadInvoicesOfYear(TInvoiceType type, int year)
{
    const OneMoment moment;
    // The invoices come through the index that holds their columns, in its order. Their lines are read apart, over
    // the stretch of the invoices through the index that holds their gross, on a connection of their own, and summed
    // here: joined and grouped by the server, each invoice's lines were looked up through their key. What only some
    // invoices have (a currency, a corrected invoice) and the buyers, far fewer than the invoices, are read apart too.
    const Sql ofYear("D.InvoiceType=%d and D.RegDate between %d and %d", type, FirstDayOfYear(year),
                     LastDayOfYear(year));
    std::vector<ListedInvoice> invoices;
    std::vector<TId> buyerIds;
    for (auto& [invoice, buyerId] : SelectAll<ListedInvoice, TId>(
             "select D.Id,%s,D.DocDate,0,false,D.CorNeed<>0,D.PrevInvoiceId<>0,'','','',D.AgentId"
             " from invoice D where %s order by D.RegDate,D.Id",
             InvoiceNumberColumns("D"), ofYear)) {
        invoices.push_back(std::move(invoice));
        buyerIds.push_back(buyerId);
    }
    if (invoices.empty())
        return invoices;
    const TDatabaseIdArray ids = DistinctIds(invoices, &ListedInvoice::Id);
    auto linesBeside = ReadBeside([&ids] {
        return SelectAllBinary<TId, TMoney>("select InvoiceId,Brutto from invoicecontent where %s",
                                            AmongIds("InvoiceId", ids));
    });
    QHash<TId, std::size_t> rowOf;
    for (std::size_t row = 0; row < invoices.size(); ++row)
        rowOf.insert(invoices[row].Id, row);
    // A correction has the buyer of its invoice.
    for (const auto& [id, buyerId] : SelectAll<TId, TId>("select D.Id,Q.AgentId from invoice D join invoice Q"
                                                         " on Q.Id=D.CorectedId where %s and D.CorectedId<>0",
                                                         ofYear)) {
        if (const auto row = rowOf.find(id); row != rowOf.end())
            buyerIds[*row] = buyerId;
    }
    for (auto& [id, valut] : SelectAll<TId, QString>(
             "select D.Id,V.Valut from invoice D join invoicevalut V on V.InvoiceId=D.Id where %s", ofYear)) {
        if (const auto row = rowOf.find(id); row != rowOf.end())
            invoices[*row].Valut = std::move(valut);
    }

    TDatabaseIdArray distinct = buyerIds;
    std::ranges::sort(distinct);
    distinct.erase(std::ranges::unique(distinct).begin(), distinct.end());
    QHash<TId, std::pair<QString, QString>> buyers;
    if (!distinct.empty()) {
        for (auto& [id, code, name] :
             SelectAll<TId, QString, QString>("select Id,Code,Name from agent where Id in (%s)", distinct))
            buyers.insert(id, {std::move(code), std::move(name)});
    }
    for (std::size_t row = 0; row < invoices.size(); ++row)
        std::tie(invoices[row].BuyerCode, invoices[row].BuyerName) = buyers.value(buyerIds[row]);
    const IdPositions asked(ids);
    std::vector<TMoney> gross(ids.size());
    std::vector<bool> hasLines(ids.size());
    for (const auto& [invoiceId, brutto] : linesBeside.get()) {
        if (const qsizetype place = asked.Of(invoiceId); place >= 0) {
            gross[place] += brutto;
            hasLines[place] = true;
        }
    }
    for (ListedInvoice& invoice : invoices) {
        const qsizetype place = asked.Of(invoice.Id);
        invoice.Gross = gross[place];
        invoice.HasLines = hasLines[place];
    }
    return invoices;
}

std::vector<SalesHistoryLine> LoadSalesHistory(const SalesHistoryFilter& filter)
{
    using enum TInvoiceType;
    const Sql where = Where({
        Sql("I.InvoiceType in (%d,%d,%d,%d) and I.RegDate>=%d", FV, FW, FE, PA, filter.From),
        filter.To != 0 ? Sql("I.RegDate<=%d", filter.To) : Sql(),
        filter.ReceiverId != 0 ? Sql("G.Id=%d", filter.ReceiverId) : Sql(),
        filter.ItemId != 0 ? Sql("F.VocabularyId=%d", filter.ItemId) : ItemMaskCondition(filter.ItemMask),
    });
    // The receiver is that of the corrected invoice, which no index finds: without an item the server would read
    // every item's lines, where the year's invoices are fewer.
    const Sql order = SqlIf(filter.ReceiverId != 0 && filter.ItemId == 0, Sql("straight_join"));
    return SelectAll<SalesHistoryLine>(
        "select %s F.Id,I.Id,%s,F.Price,F.Discount,F.Count,G.Code,G.Name,%s from invoice I"
        " left join invoice Q on Q.Id=I.CorectedId"
        " join agent G on G.Id=coalesce(Q.PayAgentId,I.PayAgentId)"
        " join invoicecontent F on F.InvoiceId=I.Id %s %s order by F.Id",
        order, InvoiceNumberColumns("I"), ItemLabelColumns(), JoinItem("F.VocabularyId"), where);
}
