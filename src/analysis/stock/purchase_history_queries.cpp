#include "analysis/stock/purchase_history_queries.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/documents/document_number.h"

TMoney PurchasedLine::Value() const
{
    return MulDiv(Price, Count, 1000);
}

QString PurchasedLine::DocumentText() const
{
    return FormatDocumentNumber(false, TDocType::PZ, Number, StockCode);
}

std::vector<PurchasedLine> LoadPurchaseHistory(const PurchaseHistoryFilter& filter)
{
    if (filter.ItemId == 0 && filter.SupplierId == 0)
        return {};
    const Sql where = Where({
        Sql("Q.DocType=%d and Q.Corect=0", TDocType::PZ),
        filter.From > 0 ? Sql("Q.RegDate>=%d", filter.From) : Sql(),
        filter.To > 0 ? Sql("Q.RegDate<=%d", filter.To) : Sql(),
        filter.SupplierId != 0 ? Sql("G.Id=%d", filter.SupplierId) : Sql(),
        filter.ItemId != 0 ? Sql("F.VocabularyId=%d", filter.ItemId) : Sql(),
    });
    return SelectAll<PurchasedLine>(
        "select F.Id,Q.Id,S.Id,Q.Number,S.Code,Q.RegDate,F.Price,F.DisposedCount,G.Code,G.Name,%s"
        " from document Q join stock S on S.Id=Q.StockId"
        " join documentagent GQ on GQ.DocumentId=Q.Id join agent G on G.Id=GQ.AgentId"
        " join flow F on F.DocumentId=Q.Id %s %s group by F.Id order by F.Id",
        ItemLabelColumns(), JoinItem("F.VocabularyId"), where);
}
