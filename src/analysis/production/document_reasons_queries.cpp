#include "analysis/production/document_reasons_queries.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/dictionaries/warehouses.h"
#include "data/documents/document_number.h"

namespace {

struct ReasonSource {
    TDocTypes DocTypes;
    const char* DateColumn;
    const char* LinkTable; // one reason per document
    const char* LinkColumn;
    const char* ReasonTable;
};

ReasonSource SourceOf(TDocumentReason reason)
{
    if (reason == TDocumentReason::Waste)
        return {{TDocType::PO}, "Q.RegDate", "documentwaste", "WasteId", "waste"};
    return {{TDocType::PP, TDocType::PW}, "Q.DocDate", "documentdefect", "DefectId", "defect"};
}

TDatabaseIdArray StocksOf(TDocumentReason reason)
{
    if (reason == TDocumentReason::Waste) {
        const TId waste = GetSpecialStockId(TStockType::ODP);
        return waste > 0 ? TDatabaseIdArray{waste} : TDatabaseIdArray{};
    }
    return GetStockIdsOfType(TStockType::BRA);
}

// A document whose reason row has gone counts as one without a reason.
Sql ReasonCondition(const DocumentReasonFilter& filter)
{
    if (filter.Flagged && filter.NotFlagged && filter.Unmarked)
        return {};
    std::vector<Sql> kinds;
    if (filter.Unmarked)
        kinds.push_back(Sql("W.Id is null"));
    if (filter.NotFlagged)
        kinds.push_back(Sql("W.Flag<>1"));
    if (filter.Flagged)
        kinds.push_back(Sql("W.Flag=1"));
    return kinds.empty() ? Sql("false") : Sql("(%s)", Sql::Join(kinds, " or "));
}

struct ReasonLine {
    TId Id = 0;
    TDay RegDate = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    QString OrderKey;
    qint64 OrderNumber = 0;
    QString OrderCode;
    QString ReasonCode;
    QString ReasonName;
    ItemLabel Item;
    QString EmployerName;
    QString EmployerSurname;
    bool HasEmployer = false;
    TDocType DocType{};
    qint64 Number = 0;
    QString StockCode;
};

} // namespace

std::vector<TDocumentReasonRecord> LoadDocumentReasons(const DocumentReasonFilter& filter)
{
    const TDatabaseIdArray stocks = StocksOf(filter.Reason);
    if (stocks.empty())
        return {};
    const ReasonSource source = SourceOf(filter.Reason);
    const Sql date = Sql::Trusted(source.DateColumn);
    std::vector<Sql> conditions{Sql("Q.StockId in (%s) and Q.Corect=0 and Q.DocType in (%s)", stocks, source.DocTypes),
                                ItemMaskCondition(filter.Mask), ReasonCondition(filter)};
    if (filter.From != 0)
        conditions.push_back(Sql("%s>=%d", date, filter.From));
    if (filter.To != 0)
        conditions.push_back(Sql("%s<=%d", date, filter.To));
    if (filter.EmployerId > 0)
        conditions.push_back(Sql("L.Id=%d", filter.EmployerId));
    // Read in the order written: the documents by their warehouse and kind first, whatever the catalogue's size.
    std::vector<TDocumentReasonRecord> rows;
    for (const ReasonLine& line : SelectAll<ReasonLine>(
             "select straight_join F.Id,Q.RegDate,F.ActualCount,F.Price,T.Code,M.Number,M.Code,ifnull(W.Code,''),"
             "ifnull(W.Name,''),%s,ifnull(L.Name,''),ifnull(L.FirstName,''),L.Id is not null,Q.DocType,Q.Number,"
             "S.Code from document Q join stock S on S.Id=Q.StockId join documentcommision QM on QM.DocumentId=Q.Id"
             " join commision M on M.Id=QM.CommisionId join commcode T on T.Id=M.CommCodeId"
             " join flow F on F.DocumentId=Q.Id %s left join %s QW on QW.DocumentId=Q.Id"
             " left join %s W on W.Id=QW.%s left join documentemployer QL on QL.DocumentId=Q.Id"
             " left join employer L on L.Id=QL.EmployerId%s order by Q.RegDate,Q.Id,F.Id",
             ItemLabelColumns(), JoinItem("F.VocabularyId"), Sql::Trusted(source.LinkTable),
             Sql::Trusted(source.ReasonTable), Sql::Trusted(source.LinkColumn), Where(conditions))) {
        rows.push_back({.Id = line.Id,
                        .RegDate = line.RegDate,
                        .Count = line.Count,
                        .Value = MulDiv(line.Count, line.Price, QuantityScale),
                        .Order = FormatCommisionNumber(line.OrderKey, line.OrderNumber, line.OrderCode),
                        .ReasonCode = line.ReasonCode.trimmed(),
                        .ReasonName = line.ReasonName,
                        .Item = line.Item,
                        .Employee = line.HasEmployer
                                        ? (line.EmployerName.trimmed() + ' ' + line.EmployerSurname).trimmed()
                                        : QString(),
                        .Document = FormatDocumentNumber(false, line.DocType, line.Number, line.StockCode)});
    }
    return rows;
}
