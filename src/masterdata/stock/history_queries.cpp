#include "masterdata/stock/history_queries.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/items/item_sql.h"

namespace {

struct LinkedRow {
    TId FlowId = 0;
    NumberedDocument Document;

    FlowLink Link() const { return {FlowId, Document.Text()}; }
};

// The columns that fill a LinkedRow from the `flow` table under this alias, and the joins that they need.
Sql LinkColumns(SqlFormat<> alias)
{
    const Sql row(alias);
    return Sql("%s.Id,Q%s.Id,Q%s.Corect,Q%s.DocType,Q%s.Number,S%s.Code", row, row, row, row, row, row);
}

Sql JoinLink(SqlFormat<> alias)
{
    const Sql row(alias);
    return Sql("left join document Q%s on Q%s.Id=%s.DocumentId left join stock S%s on S%s.Id=Q%s.StockId", row, row,
               row, row, row, row);
}

// Over `flow F` and its `document Q`.
Sql InPeriod(const HistoryFilter& filter)
{
    return Sql("Q.StockId=%d and Q.RegDate between %d and %d and Q.DocType<>%d", filter.StockId, filter.From, filter.To,
               TDocType::BZ);
}

void DescribeDocuments(std::vector<HistoryLine>& lines)
{
    TDatabaseIdArray ids;
    std::ranges::transform(lines, std::back_inserter(ids), &HistoryLine::DocumentId);
    QHash<TId, DocumentBasis> bases;
    for (const DocumentSummary& document : LoadDocumentSummaries({.Ids = ids}))
        bases.insert(document.Id, document.Basis);
    for (HistoryLine& line : lines)
        line.Document = bases.value(line.DocumentId);
}

void AddRunningStock(std::vector<HistoryLine>& lines)
{
    TQuantity count = 0;
    TMoney value = 0;
    for (HistoryLine& line : lines) {
        const int sign = IsReceipt(line.DocType) ? 1 : -1;
        line.StockCount = count += sign * line.Count;
        line.StockValue = value += sign * StockValue(line.Count, line.Price) + line.Difference;
    }
}

} // namespace

std::vector<HistoryLine> LoadItemHistory(const HistoryFilter& filter)
{
    // `flow` has no key on the item, so it is read through only once.
    std::vector<HistoryLine> lines;
    for (auto& [own, origin, creator, referred, line] :
         SelectAll<NumberedDocument, LinkedRow, LinkedRow, LinkedRow, HistoryLine>(
             "select straight_join Q.Id,Q.Corect,Q.DocType,Q.Number,S.Code,%s,%s,%s,"
             "F.Id,Q.Id,Q.DocType,Q.RegDate,Q.Info,F.Count,F.Price,F.Difference,%s,P.PartName,P.SerialNumber,P.UseTerm"
             " from flow F join document Q on Q.Id=F.DocumentId join stock S on S.Id=Q.StockId"
             " left join detail L on L.Id=F.DetailId left join flow FB on FB.Id=L.FlowId %s"
             " left join flow FP on FP.DetailId=L.Id and FP.Kind=0 %s left join flow FR on FR.Id=F.ReferenceId %s"
             " left join part P on P.Id=FB.PartId %s where F.VocabularyId=%d and %s order by Q.Id,F.Id",
             LinkColumns("FB"), LinkColumns("FP"), LinkColumns("FR"), ItemCodeColumn(), JoinLink("FB"), JoinLink("FP"),
             JoinLink("FR"), LeftJoinItem("L.VocabularyId"), filter.ItemId, InPeriod(filter))) {
        // Older data may name two rows as a portion's creator, which must not count the line twice.
        if (!lines.empty() && lines.back().Id == line.Id)
            continue;
        line.Number = own.Text();
        line.Origin = origin.Link();
        line.Previous = (creator.FlowId == line.Id && referred.FlowId != 0 ? referred : creator).Link();
        lines.push_back(std::move(line));
    }
    DescribeDocuments(lines);
    AddRunningStock(lines);
    return lines;
}

std::vector<KindTotal> LoadKindTotals(const HistoryFilter& filter)
{
    return SelectAll<KindTotal>("select Q.DocType,sum(F.Count),sum(floor(0.001*F.Count*F.Price+0.5)),sum(F.Difference)"
                                " from document Q join flow F on F.DocumentId=Q.Id where %s and Q.DocType<>%d %s"
                                " group by Q.DocType order by Q.DocType",
                                InPeriod(filter), TDocType::BO,
                                filter.ItemId != 0 ? Sql("and F.VocabularyId=%d", filter.ItemId) : Sql(""));
}
