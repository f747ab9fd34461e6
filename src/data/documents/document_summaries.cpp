#include "data/documents/document_summaries.h"

#include "core/dates.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/dictionaries/contractors.h"
#include "data/documents/document_number.h"
#include "data/orders/order_number.h"
#include "data/sales/invoice_number.h"

namespace {

struct DocumentLinks {
    NumberedDocument Own;
    NumberedDocument Referenced;
    QString Extention;
    QString AgentCode;
    QString EmployeeCode;
    QString OtherStockCode;
    QString CommisionSymbol;
    qint64 CommisionNumber = 0;
    QString CommisionCode;
    qint64 OrderNumber = 0;
    QString OrderCode;
    QString PurchaseCode;
    TDay PurchaseDate = 0;
    TId InvoiceId = 0;
    InvoiceNumber Invoice;
};

DocumentBasis BasisOf(const DocumentLinks& links, const DocumentSummaryFilter& filter)
{
    using enum TDocType;
    const QString agent = ShownAgentCode(links.AgentCode);
    const QString purchase =
        (links.PurchaseCode + QString(filter.InvoiceDateGap, ' ') + FormatDate(links.PurchaseDate)).trimmed();
    const QString order = links.OrderNumber != 0 ? FormatOrderNumber(links.OrderNumber, links.OrderCode) : QString();
    const QString production =
        links.CommisionNumber != 0
            ? FormatCommisionNumber(links.CommisionSymbol, links.CommisionNumber, links.CommisionCode)
            : QString();

    // clang-format off
    switch (links.Own.IsCorrection ? MP : links.Own.DocType) {
    case PZ: case ZU:
        return {purchase, links.Extention, agent};
    case WZZ:
        return {purchase, {}, agent};
    case WZ: case SU:
        return {order, links.InvoiceId != 0 ? FormatInvoiceNumber(links.Invoice) : QString(), agent};
    case PZZ:
        return {order, {}, agent};
    case RW: case ZW: case ZWR: case PO: case RWD: case PWR: case PB: case RU: case RZ:
        return {production, {}, {}};
    case MW:
        return {{}, {}, agent};
    case MP:
        return {{}, links.Referenced.Text(), {}};
    case PP: case PW:
        return {production, links.Extention, filter.OrderCounterparts ? links.EmployeeCode : agent};
    case PPN: case RPN:
        return {production, {}, filter.OrderCounterparts ? QString() : links.EmployeeCode};
    case RWN: case ZWN: case PZL:
        return {{}, {}, links.EmployeeCode};
    case MMPlus: case MMMinus:
        return {{}, links.OtherStockCode, {}};
    case ZPP: case ZPW:
        return {production, links.Extention, {}};
    default:
        return {};
    }
    // clang-format on
}

Sql Matching(const DocumentSummaryFilter& filter)
{
    return Where({
        filter.Ids ? Sql("Q.Id in (%s)", *filter.Ids) : Sql(),
        Sql("Q.DocType<>%d", TDocType::BZ),
        filter.DocType ? Sql("Q.DocType=%d", *filter.DocType) : Sql(),
        SqlIf(filter.StockId != 0, Sql("Q.StockId=%d", filter.StockId)),
        SqlIf(filter.From != 0, Sql("Q.RegDate>=%d", filter.From)),
        SqlIf(filter.To != 0, Sql("Q.RegDate<=%d", filter.To)),
        SqlIf(filter.CommisionId != 0, Sql("DM.CommisionId=%d", filter.CommisionId)),
        SqlIf(filter.AgentId != 0, Sql("DG.AgentId=%d", filter.AgentId)),
        SqlIf(!filter.WithCorrections, Sql("Q.Corect=0")),
    });
}

} // namespace

QString NumberedDocument::Text() const
{
    return Id != 0 ? FormatDocumentNumber(IsCorrection, DocType, Number, StockCode) : QString();
}

std::vector<DocumentSummary> LoadDocumentSummaries(const DocumentSummaryFilter& filter)
{
    const Sql valueColumn =
        filter.WithValues ? Sql("(select sum(floor(0.001*F.Count*F.Price+0.5)) from flow F where F.DocumentId=Q.Id)")
                          : Sql("0");
    std::vector<DocumentSummary> documents;
    for (const auto& [links, stockId, regDate, docDate, info, value] :
         SelectAll<DocumentLinks, TId, TDay, TDay, QString, TMoney>(
             "select straight_join Q.Id,Q.Corect,Q.DocType,Q.Number,S.Code,R.Id,R.Corect,R.DocType,R.Number,RS.Code,"
             "X.Extention,G.Code,L.Code,K.Code,T.Code,M.Number,M.Code,O.Number,O.Code,Z.Code,Z.RegDate,V.Id,%s,"
             "Q.StockId,Q.RegDate,Q.DocDate,Q.Info,%s"
             " from document Q join stock S on S.Id=Q.StockId"
             " left join documentreference DR on DR.DocumentId=Q.Id left join document R on R.Id=DR.ReferenceId"
             " left join stock RS on RS.Id=R.StockId left join documentextention X on X.DocumentId=Q.Id"
             " left join documentagent DG on DG.DocumentId=Q.Id left join agent G on G.Id=DG.AgentId"
             " left join documentemployer DL on DL.DocumentId=Q.Id left join employer L on L.Id=DL.EmployerId"
             " left join documentstock DK on DK.DocumentId=Q.Id left join stock K on K.Id=DK.StockId"
             " left join documentcommision DM on DM.DocumentId=Q.Id left join commision M on M.Id=DM.CommisionId"
             " left join commcode T on T.Id=M.CommCodeId"
             " left join documentorder DN on DN.DocumentId=Q.Id left join ordercard O on O.Id=DN.OrderId"
             " left join documentexinvoice DZ on DZ.DocumentId=Q.Id left join exinvoice Z on Z.Id=DZ.InvoiceId"
             " left join documentinvoice DV on DV.DocumentId=Q.Id left join invoice V on V.Id=DV.InvoiceId %s",
             InvoiceNumberColumns("V"), valueColumn, Matching(filter)))
        documents.push_back({links.Own, stockId, regDate, docDate, info, BasisOf(links, filter), value});
    return documents;
}
