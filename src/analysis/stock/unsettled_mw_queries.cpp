#include "analysis/stock/unsettled_mw_queries.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/dictionaries/contractors.h"
#include "data/documents/document_number.h"

namespace {

struct MWLine {
    TId Id = 0;
    TDay RegDate = 0;
    qint64 Number = 0;
    QString StockCode;
    ItemLabel Item;
    QString AgentCode;
    QString AgentName;
    TQuantity Issued = 0;
    TQuantity Remaining = 0;
    TMoney Price = 0;
};

} // namespace

std::vector<TMWShowRecord> LoadUnsettledMW(const UnsettledMWFilter& filter)
{
    std::vector<Sql> conditions{Sql("Q.Corect=0 and Q.DocType=%d", TDocType::MW)};
    if (filter.StockId > 0)
        conditions.push_back(Sql("Q.StockId=%d", filter.StockId));
    if (filter.From > 0)
        conditions.push_back(Sql("Q.RegDate>=%d", filter.From));
    if (filter.To > 0)
        conditions.push_back(Sql("Q.RegDate<=%d", filter.To));
    if (filter.AgentId > 0)
        conditions.push_back(Sql("QG.AgentId=%d", filter.AgentId));
    const Sql where = Sql::Join(conditions, " and ");
    // A line that a correction added names the document in DoqumentId: each half finds its lines by an index.
    const auto half = [&](const char* link) {
        return Sql("select F.Id,Q.RegDate,Q.Number,S.Code StockCode,F.VocabularyId,ifnull(G.Code,'') AgentCode,"
                   "ifnull(G.Name,'') AgentName,F.ActualCount,F.DisposedCount,F.Price,Q.Id DocumentId from document Q"
                   " join stock S on S.Id=Q.StockId join flow F on F.%s=Q.Id left join documentagent QG on"
                   " QG.DocumentId=Q.Id left join agent G on G.Id=QG.AgentId where %s and F.DisposedCount>0",
                   Sql::Trusted(link), where);
    };
    std::vector<TMWShowRecord> rows;
    for (const MWLine& line : SelectAll<MWLine>(
             "select L.Id,L.RegDate,L.Number,L.StockCode,%s,L.AgentCode,L.AgentName,L.ActualCount,L.DisposedCount,"
             "L.Price from (%s union all %s) L %s order by L.RegDate,L.DocumentId,L.Id",
             ItemLabelColumns(), half("DocumentId"), half("DoqumentId"), JoinItem("L.VocabularyId"))) {
        rows.push_back({.Id = line.Id,
                        .RegDate = line.RegDate,
                        .Document = FormatDocumentNumber(false, TDocType::MW, line.Number, line.StockCode),
                        .Item = line.Item,
                        .AgentCode = ShownAgentCode(line.AgentCode),
                        .AgentName = line.AgentName,
                        .Issued = line.Issued,
                        .Remaining = line.Remaining,
                        .Value = StockValue(line.Remaining, line.Price)});
    }
    return rows;
}
