#include "analysis/production/consumption_queries.h"

#include "core/numbers.h"
#include "core/sql/sql.h"

ConsumptionValue ValueConsumption(const ConsumptionSource& line)
{
    const qint64 sign = ReturnDocTypes.Has(line.DocType) ? -1 : 1;
    if (line.DocType == TDocType::RPN && line.UnitTime != 0 && line.LabourRecords > 0) {
        const qint64 withdrawn = line.Correction ? -1 : 1;
        return {.Count = sign * withdrawn * RoundDiv(Wide(QuantityScale) * line.LabourTime, line.UnitTime),
                .Value = sign * withdrawn * line.LabourValue};
    }
    const TQuantity count = sign * line.Count;
    return {.Count = count, .Value = MulDiv(count, line.Price, QuantityScale)};
}

namespace {

// The line as it will be shown, read with its value still to come, and what values it.
struct LineRow {
    ConsumptionLine Line;
    ConsumptionSource Source;
};

} // namespace

std::vector<ConsumptionLine> LoadConsumptionLines(const ConsumptionFilter& filter, bool withToolIssues)
{
    if (filter.Commisions.empty() || filter.Stocks.empty())
        return {};
    const TDocTypes kinds = withToolIssues ? ConsumptionDocTypes | TDocTypes{TDocType::RWN} : ConsumptionDocTypes;
    const Sql dates = SqlIf(filter.From > 0, Sql(" and Q.RegDate>=%d", filter.From)) +
                      SqlIf(filter.To > 0, Sql(" and Q.RegDate<=%d", filter.To));
    // A labour line's records, or for a correction those of the line it corrects, summed so that a line with several
    // records counts once; shift breaks belong to no line.
    const auto rows = SelectAll<LineRow>(
        "select DC.CommisionId,Q.Id,Q.RegDate,Q.DocType,Q.Corect=1,Q.Number,S.Code,%s,0,0,"
        "Q.DocType,Q.Corect=1,F.Count,F.Price,coalesce(U.Time,0),count(R.FlowId),coalesce(sum(R.Time),0),"
        "coalesce(sum(floor(R.Time*R.WorkPrice/3600+0.5)),0)"
        " from documentcommision DC join document Q on Q.Id=DC.DocumentId join stock S on S.Id=Q.StockId"
        " join flow F on F.DocumentId=Q.Id %s"
        " left join operationout R on Q.DocType=%d and R.FlowId<>0 and R.FlowId=if(Q.Corect=1,F.ReferenceId,F.Id)"
        " where DC.CommisionId in (%s) and Q.DocType in (%s) and Q.StockId in (%s)%s"
        " group by DC.CommisionId,F.Id order by DC.CommisionId,Q.Id,%s,F.Id",
        ItemLabelColumns(), JoinItem("F.VocabularyId"), TDocType::RPN, filter.Commisions, kinds, filter.Stocks, dates,
        ItemCodeLevels());
    std::vector<ConsumptionLine> lines;
    lines.reserve(rows.size());
    for (const LineRow& row : rows) {
        const ConsumptionValue valued = ValueConsumption(row.Source);
        ConsumptionLine& line = lines.emplace_back(row.Line);
        line.Count = valued.Count;
        line.Value = valued.Value;
    }
    return lines;
}

QStringList LoadStockCodes(const TDatabaseIdArray& stockIds)
{
    if (stockIds.empty())
        return {};
    QStringList codes;
    for (const QString& code : SelectAll<QString>("select Code from stock where Id in (%s) order by Code", stockIds))
        codes.push_back(code);
    return codes;
}
