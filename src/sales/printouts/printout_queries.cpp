#include "sales/printouts/printout_queries.h"

#include "core/sql/sql.h"

QHash<TId, PrintedItem> LoadPrintedItems(const TInvoiceList& lines, TId buyerId)
{
    TDatabaseIdArray ids;
    for (const TInvoiceData& line : lines)
        ids.push_back(line.Item.Id);
    QHash<TId, PrintedItem> items;
    for (const auto& [id, item] :
         SelectAll<TId, PrintedItem>("select D.Id,K.Pkwiu,S.Sign,D.AlterName,U.ExtCode from vocabulary4 D"
                                     " left join catalogue K on K.VocabularyId=D.Id left join unit U on U.Id=D.UnitId"
                                     " left join sign S on S.VocabularyId=D.Id and S.AgentId=%d where D.Id in (%s)",
                                     buyerId, ids))
        items.insert(id, item);
    return items;
}
