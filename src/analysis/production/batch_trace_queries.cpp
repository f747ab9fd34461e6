#include "analysis/production/batch_trace_queries.h"

#include "core/sql/sql.h"

#include <QHash>

namespace {

struct LoadedLine {
    TId FlowId = 0;
    int Kind = 0;
    TQuantity Count = 0;
    TId DocumentId = 0;
    TId StockId = 0;
    TDay RegDate = 0;
    TDocType DocType{};
    bool IsCorrection = false;
    TId LotId = 0;
    TId SourceFlowId = 0;
    TId PartId = 0;
    QString PartName;
    QString SerialNumber;
    TDay UseTerm = 0;
    TId CommisionId = 0;
    TDay CloseDate = 0;
    ItemLabel Item;
};

// The one reading of lines: `from` names flow F and detail L, `where` chooses the lines. The documents' numbers and
// texts are read once for all of them.
std::vector<TraceRow> LoadLines(const Sql& from, const Sql& where)
{
    const auto lines = SelectAll<LoadedLine>(
        "select F.Id,F.Kind,F.DisposedCount,Q.Id,Q.StockId,Q.RegDate,Q.DocType,Q.Corect<>0,ifnull(L.Id,0),"
        "ifnull(FB.Id,0),ifnull(FB.PartId,0),ifnull(P.PartName,''),ifnull(P.SerialNumber,''),ifnull(P.UseTerm,0),"
        "ifnull(M.Id,0),ifnull(M.CloseDate,0),%s"
        " from %s join document Q on Q.Id=F.DocumentId %s"
        " left join flow FB on FB.Id=L.FlowId left join part P on P.Id=FB.PartId"
        " left join documentcommision DM on DM.DocumentId=Q.Id left join commision M on M.Id=DM.CommisionId"
        " where %s order by F.Id",
        ItemLabelColumns(), from, JoinItem("F.VocabularyId"), where);
    TDatabaseIdArray documentIds;
    for (const LoadedLine& line : lines)
        documentIds.push_back(line.DocumentId);
    QHash<TId, DocumentSummary> documents;
    if (!documentIds.empty())
        for (DocumentSummary& document : LoadDocumentSummaries({.Ids = documentIds}))
            documents.insert(document.Id, std::move(document));
    std::vector<TraceRow> rows;
    rows.reserve(lines.size());
    for (const LoadedLine& line : lines) {
        const DocumentSummary document = documents.value(line.DocumentId);
        rows.push_back({.FlowId = line.FlowId,
                        .StockId = line.StockId,
                        .DocumentId = line.DocumentId,
                        .SourceFlowId = line.SourceFlowId,
                        .LotId = line.LotId,
                        .PartId = line.PartId,
                        .CommisionId = line.CommisionId,
                        .CommisionClosed = line.CloseDate != 0,
                        .MadeLot = line.Kind == 0,
                        .RegDate = line.RegDate,
                        .UseTerm = line.UseTerm,
                        .Count = line.Count,
                        .Item = line.Item,
                        .DocNumber = document.Text(),
                        .Basis = document.Basis,
                        .PartName = line.PartName,
                        .SerialNumber = line.SerialNumber,
                        .DocType = line.DocType,
                        .IsCorrection = line.IsCorrection});
    }
    return rows;
}

} // namespace

std::vector<TraceRow> LoadTraceLines(const TDatabaseIdArray& flowIds)
{
    if (flowIds.empty())
        return {};
    return LoadLines(Sql("flow F left join detail L on L.Id=F.DetailId"), Sql("F.Id in (%s)", flowIds));
}

std::vector<TraceRow> LoadBatchLines(const TDatabaseIdArray& receiptIds)
{
    if (receiptIds.empty())
        return {};
    // A receipt's own line made its portion; transfers make portions of the same receipt, whose lines are the issues
    // that took from them.
    return LoadLines(
        Sql("detail L join flow F on F.DetailId=L.Id and F.DisposedCount<>0 and (F.Kind>0 or F.Id=L.FlowId)"),
        Sql("L.FlowId in (%s)", receiptIds));
}

std::vector<TraceRow> LoadStockLeft(const TDatabaseIdArray& receiptIds)
{
    if (receiptIds.empty())
        return {};
    std::vector<TraceRow> rows;
    for (const auto& [count, flowId, partId, partName, serial, useTerm, stockCode, item] :
         SelectAll<TQuantity, TId, TId, QString, QString, TDay, QString, ItemLabel>(
             "select sum(L.Count),F.Id,ifnull(P.Id,0),ifnull(P.PartName,''),ifnull(P.SerialNumber,''),"
             "ifnull(P.UseTerm,0),S.Code,%s"
             " from detail L join flow F on F.Id=L.FlowId join content T on T.Id=L.ContentId"
             " join stock S on S.Id=T.StockId %s left join part P on P.Id=F.PartId"
             " where L.FlowId in (%s) and L.Count>0 group by S.Id,F.Id order by F.Id,S.Code",
             ItemLabelColumns(), JoinItem("T.VocabularyId"), receiptIds))
        rows.push_back({.FlowId = -flowId,
                        .PartId = partId,
                        .UseTerm = useTerm,
                        .Count = count,
                        .Item = item,
                        .DocNumber = stockCode,
                        .PartName = partName,
                        .SerialNumber = serial,
                        .IsStock = true});
    return rows;
}

TDatabaseIdArray LoadOrderIssueLines(const TDatabaseIdArray& commisionIds)
{
    if (commisionIds.empty())
        return {};
    return SelectAll<TId>("select T.FlowId from commisioncontent T join flow F on F.Id=T.FlowId"
                          " where T.CommisionId in (%s) and F.DisposedCount>0 order by T.FlowId",
                          commisionIds);
}

TDatabaseIdArray LoadOrderProductLines(const TDatabaseIdArray& commisionIds)
{
    if (commisionIds.empty())
        return {};
    using enum TDocType;
    return SelectAll<TId>("select F.Id from documentcommision M join document Q on Q.Id=M.DocumentId"
                          " join flow F on F.DocumentId=Q.Id"
                          " where M.CommisionId in (%s) and Q.DocType in (%s) and F.Kind=0 order by F.Id",
                          commisionIds, TDocTypes{PP, PW, ZPP, ZPW});
}

OriginReads DatabaseOriginReads()
{
    return {.Lines = LoadTraceLines, .OrderIssues = LoadOrderIssueLines};
}

ForwardReads DatabaseForwardReads()
{
    return {.BatchLines = LoadBatchLines, .StockLeft = LoadStockLeft, .OrderProducts = LoadOrderProductLines};
}
