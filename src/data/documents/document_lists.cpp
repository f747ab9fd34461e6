#include "data/documents/document_lists.h"

#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/documents/document_number.h"

namespace {

constexpr TDocTypes InvoicedKinds{TDocType::WZ, TDocType::SU};
constexpr TDay InvoicingDays = 38;

LookupList LoadSources(TDocType docType, const std::vector<Sql>& conditions)
{
    LookupList sources;
    for (const auto& [id, number, stockCode] :
         SelectAll<TId, qint64, QString>("select Q.Id,Q.Number,S.Code from document Q join stock S on S.Id=Q.StockId "
                                         "where Q.DocType=%d and Q.Corect=0 and %s order by Q.Number,S.Code,Q.Id",
                                         docType, Sql::Join(conditions, " and ")))
        sources.push_back({id, FormatDocumentNumber(false, docType, number, stockCode)});
    return sources;
}

Sql InStock(TId stockId)
{
    return Sql("Q.StockId=%d", stockId);
}

Sql ThisYear()
{
    return Sql("Q.RegDate>=%d", FirstDayOfYear(GetSystemYear()));
}

Sql OfCommision(TId commisionId)
{
    return Sql("Q.Id in (select DocumentId from documentcommision where CommisionId=%d)", commisionId);
}

} // namespace

LookupList LoadDocumentSourceList(TDocType docType, TId stockId)
{
    return LoadSources(docType, {InStock(stockId), ThisYear()});
}

LookupList LoadCommisionSourceList(TDocType docType, TId stockId, TId commisionId)
{
    return LoadSources(docType, {InStock(stockId), OfCommision(commisionId), ThisYear()});
}

LookupList LoadCommisionSourceListAnyStock(TDocType docType, TId commisionId)
{
    return LoadSources(docType, {OfCommision(commisionId), ThisYear()});
}

LookupList LoadEmployerSourceList(TDocType docType, TId stockId, TId employerId, bool allYears)
{
    return LoadSources(docType,
                       {InStock(stockId),
                        Sql("Q.Id in (select DocumentId from documentemployer where EmployerId=%d)", employerId),
                        allYears ? Sql() : ThisYear()});
}

LookupList LoadAgentSourceList(TDocType docType, TId stockId, TId agentId, TId orderId)
{
    return LoadSources(
        docType,
        {InStock(stockId), Sql("Q.Id in (select DocumentId from documentagent where AgentId=%d)", agentId),
         SqlIf(orderId != 0, Sql("Q.Id in (select DocumentId from documentorder where OrderId=%d)", orderId))});
}

TDatabaseIdArray LoadAgentsAwaitingInvoice()
{
    return SelectAll<TId>("select distinct L.AgentId from documentagent L join document Q on Q.Id=L.DocumentId "
                          "where Q.DocType in (%s) and Q.Corect=0 and Q.RegDate>=%d "
                          "and not exists (select 1 from documentinvoice where DocumentId=Q.Id) "
                          "and (exists (select 1 from flow where DocumentId=Q.Id and ActualCount>0 limit 1) "
                          "or exists (select 1 from flow where DoqumentId=Q.Id and ActualCount>0 limit 1)) "
                          "order by L.AgentId",
                          InvoicedKinds, GetSystemDate() - InvoicingDays);
}
