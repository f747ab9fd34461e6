#include "warehouse/printouts/printout_queries.h"

#include "core/sql/sql.h"
#include "data/documents/document_summaries.h"
#include "data/orders/order_number.h"

FurtherUnits LoadFurtherUnits(const TDatabaseIdArray& itemIds)
{
    FurtherUnits units;
    for (const auto& [itemId, unit] : SelectAll<TId, CountingUnit>(
             "select R.VocabularyId,U.Id,U.Code,U.Name,R.Nominator,R.Denominator from recount R"
             " join unit U on U.Id=R.UnitId where R.VocabularyId in (%s) and R.Pos in (1,2) order by R.Pos",
             itemIds))
        units[itemId].push_back(unit);
    return units;
}

QString GetDocumentOrderNumber(const DocumentHeader& document)
{
    constexpr TDocTypes Purchases{TDocType::PZ, TDocType::ZU, TDocType::WZZ};
    const auto order = SelectOne<qint64, QString>(
        "select Number,Code from %s where Id=%d",
        Purchases.Has(document.DocType) ? Sql("exordercard") : Sql("ordercard"), document.OrderId);
    return order ? std::apply(FormatOrderNumber, *order) : QString();
}

QStringList LoadSourceNumbers(const DocumentHeader& document)
{
    if (document.ReferenceId != 0)
        return {GetDocumentNumber(document.ReferenceId)};
    // A row that a correction added counts as a row of the corrected document.
    QStringList numbers;
    for (const NumberedDocument& source : SelectAll<NumberedDocument>(
             "select distinct Q.Id,Q.Corect,Q.DocType,Q.Number,S.Code from flow F join flow R on R.Id=F.ReferenceId"
             " join document Q on Q.Id=if(R.DoqumentId>0,R.DoqumentId,R.DocumentId) join stock S on S.Id=Q.StockId"
             " where F.DocumentId=%d order by Q.Id",
             document.Id))
        numbers << source.Text();
    return numbers;
}

std::vector<StockAlarmLine> LoadStockAlarms(const StockItemSet& items)
{
    if (items.empty())
        return {};
    std::vector<Sql> pairs;
    for (const auto& [stockId, itemId] : items)
        pairs.push_back(Sql("(%d,%d)", itemId, stockId));
    return SelectAll<StockAlarmLine>(
        "select S.Id,S.Code,%s,E.MinState*%d Minimum,E.MaxState*%1:d Maximum,"
        "(select ifnull(sum(N.Count),0) from content N where N.StockId=E.StockId and N.VocabularyId=E.VocabularyId) "
        "Held"
        " from edge E join stock S on S.Id=E.StockId %s where (E.VocabularyId,E.StockId) in (%s)"
        " having Held<Minimum or Maximum>0 and Held>Maximum order by S.Code,%s",
        ItemLabelColumns(), QuantityScale, JoinItem("E.VocabularyId"), Sql::Join(pairs, ","), ItemCodeLevels());
}
