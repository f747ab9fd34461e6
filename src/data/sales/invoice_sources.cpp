#include "data/sales/invoice_sources.h"

#include "core/sql/bulk.h"
#include "data/admin/state.h"
#include "data/dictionaries/vat_rates.h"
#include "data/documents/document_number.h"
#include "data/orders/order_number.h"

#include <QHash>

namespace {

// The order's number and symbol, then the symbol under which the customer knows it, when he gave one.
QString OrderText(qint64 number, const QString& code, const QString& customersSymbol)
{
    const QString text = FormatOrderNumber(number, code);
    return customersSymbol.trimmed().isEmpty() ? text : text + " » " + customersSymbol.trimmed();
}

std::vector<SourceDocument> LoadDocuments(const Sql& condition)
{
    struct Row {
        TId Id;
        TDocType Type;
        qint64 Number;
        QString StockCode;
        TDay RegDate;
        TDay DocDate;
        TId OrderId;
        qint64 OrderNumber;
        QString OrderCode;
        QString CustomersSymbol;
    };
    std::vector<SourceDocument> documents;
    for (const Row& row :
         SelectAll<Row>("select D.Id,D.DocType,D.Number,S.Code,D.RegDate,D.DocDate,O.Id,O.Number,O.Code,O.AgentCode "
                        "from document D"
                        " left join stock S on S.Id=D.StockId left join documentorder L on L.DocumentId=D.Id"
                        " left join ordercard O on O.Id=L.OrderId where %s order by D.Id",
                        condition)) {
        documents.push_back({
            .Id = row.Id,
            .Type = row.Type,
            .Number = FormatDocumentNumber(false, row.Type, row.Number, row.StockCode),
            .RegDate = row.RegDate,
            .DocDate = row.DocDate,
            .Order = row.OrderId ? OrderText(row.OrderNumber, row.OrderCode, row.CustomersSymbol) : "",
        });
    }
    return documents;
}

// The row's own rate, else the buyer's for the item, the buyer's, the item's, and last the default one.
Sql SourceVatId()
{
    return Sql("coalesce(nullif(coalesce(nullif(M.VatId,0),X.VatId,nullif(G.VatId,0),K.VatId),0),%d)",
               GetDefaultVatId());
}

} // namespace

std::vector<SourceDocument> LoadUninvoicedDocumentList(TId receiverId)
{
    return LoadDocuments(Sql("D.Id in (select DocumentId from documentagent where AgentId=%d)"
                             " and D.DocType in (%d,%d) and D.Corect=0 and D.RegDate>=%d"
                             " and not exists (select 1 from documentinvoice where DocumentId=D.Id)"
                             " and (exists (select 1 from flow where DocumentId=D.Id and DisposedCount>0)"
                             " or exists (select 1 from flow where DoqumentId=D.Id and DisposedCount>0))",
                             receiverId, TDocType::WZ, TDocType::SU, GetSystemDate() - InvoicingDays));
}

std::vector<SourceDocument> LoadDocumentListByIds(const TDatabaseIdArray& ids)
{
    return LoadDocuments(Sql("D.Id in (%s)", ids));
}

TDatabaseIdArray LoadInvoiceDocumentIds(TId invoiceId)
{
    return SelectAll<TId>("select DocumentId from documentinvoice where InvoiceId=%d order by DocumentId", invoiceId);
}

SourceLines LoadOrderFlowList(const SourceQuery& query)
{
    QHash<TId, QString> numbers;
    for (const SourceDocument& document : LoadDocumentListByIds(query.DocumentIds))
        numbers.insert(document.Id, document.Number);

    SourceLines lines = SelectAll<SourceLine>(
        "select F.Id,R.DocumentId,%s,M.Price,M.Discount,V.Id,V.Percent,V.Code,M.AltName,F.DisposedCount,F.Price,"
        "K.LPrice,M.UseValut"
        " from (select Id,DocumentId from flow where DocumentId in (%s)"
        " union all select Id,DoqumentId from flow where DoqumentId in (%1:s)) R join flow F on F.Id=R.Id %s"
        " left join ordercontent M on M.FlowId=F.Id left join catalogue K on K.VocabularyId=F.VocabularyId"
        " left join agent G on G.Id=%d left join othervat X on X.VocabularyId=F.VocabularyId and X.AgentId=G.Id"
        " left join vat V on V.Id=%s where F.DisposedCount>0 order by R.DocumentId,F.Id",
        ItemLabelColumns(), query.DocumentIds, JoinItem("F.VocabularyId"), query.BuyerId, SourceVatId());
    for (SourceLine& line : lines) {
        line.DocumentNumber = numbers.value(line.DocumentId);
        if (!line.InCurrency)
            continue;
        line.Terms.Price = OrderPriceInBase(line.Terms.Price, query.Rate);
        if (!query.ForCorrection)
            line.Terms.Discount = 0;
    }
    return lines;
}

void UpdateOrderContentPrices(const SourceLines& lines, TRate rate)
{
    InsertRows(
        Sql("ordercontent (FlowId,Price,Discount,VatId,AltName)"), lines,
        [&](const SourceLine& line) {
            const InvoiceTerms& terms = line.Terms;
            return Sql("%d,%d,%d,%d,'%s'", line.FlowId,
                       line.InCurrency ? OrderPriceInCurrency(terms.Price, rate) : terms.Price, terms.Discount,
                       terms.VatId, terms.AltName);
        },
        Sql("on duplicate key update Price=values(Price),Discount=values(Discount),VatId=values(VatId),"
            "AltName=values(AltName)"));
}
