#include "sales/lists/list_queries.h"

#include "core/dates.h"
#include "core/sql/sql.h"

std::vector<ListedInvoice> LoadInvoicesOfYear(TInvoiceType type, int year)
{
    // Grouping by the columns of the index spares the server a temporary table.
    return SelectAll<ListedInvoice>(
        "select D.Id,%s,D.DocDate,sum(C.Brutto),count(C.Id)>0,D.CorNeed<>0,D.PrevInvoiceId<>0,V.Valut,G.Code,G.Name"
        " from invoice D left join invoicevalut V on V.InvoiceId=D.Id left join invoice Q on Q.Id=D.CorectedId"
        " left join agent G on G.Id=coalesce(Q.AgentId,D.AgentId) left join invoicecontent C on C.InvoiceId=D.Id"
        " where D.InvoiceType=%d and D.RegDate between %d and %d group by D.RegDate,D.Id order by D.RegDate,D.Id",
        InvoiceNumberColumns("D"), type, FirstDayOfYear(year), LastDayOfYear(year));
}

std::vector<SoldLine> LoadSalesHistory(const SalesHistoryFilter& filter)
{
    using enum TInvoiceType;
    const Sql where = Where({
        Sql("I.InvoiceType in (%d,%d,%d,%d) and I.RegDate>=%d", FV, FW, FE, PA, filter.From),
        filter.To != 0 ? Sql("I.RegDate<=%d", filter.To) : Sql(),
        filter.ReceiverId != 0 ? Sql("G.Id=%d", filter.ReceiverId) : Sql(),
        filter.ItemId != 0 ? Sql("F.VocabularyId=%d", filter.ItemId) : ItemMaskCondition(filter.ItemMask),
    });
    return SelectAll<SoldLine>("select F.Id,I.Id,%s,F.Price,F.Discount,F.Count,G.Code,G.Name,%s from invoice I"
                               " left join invoice Q on Q.Id=I.CorectedId"
                               " join agent G on G.Id=coalesce(Q.PayAgentId,I.PayAgentId)"
                               " join invoicecontent F on F.InvoiceId=I.Id %s %s order by F.Id",
                               InvoiceNumberColumns("I"), ItemLabelColumns(), JoinItem("F.VocabularyId"), where);
}
