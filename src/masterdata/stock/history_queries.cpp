#include "masterdata/stock/history_queries.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/dictionaries/contractors.h"
#include "data/documents/document_number.h"
#include "data/items/item_sql.h"
#include "data/orders/order_number.h"
#include "data/sales/invoice_number.h"

namespace {

// The columns Id, Corect, DocType and Number of a document and the code of its warehouse; all empty for none.
struct NumberedDocument {
    TId Id = 0;
    bool IsCorrection = false;
    TDocType DocType{};
    qint64 Number = 0;
    QString StockCode;

    QString Text() const
    {
        return Id != 0 ? FormatDocumentNumber(IsCorrection, DocType, Number, StockCode) : QString();
    }
};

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

DocumentBasis BasisOf(const DocumentLinks& links)
{
    using enum TDocType;
    const QString agent = ShownAgentCode(links.AgentCode);
    const QString purchase = (links.PurchaseCode + "  " + FormatDate(links.PurchaseDate)).trimmed();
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
        return {production, links.Extention, agent};
    case PPN: case RPN:
        return {production, {}, links.EmployeeCode};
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
    for (const DocumentLinks& links : SelectAll<DocumentLinks>(
             "select straight_join Q.Id,Q.Corect,Q.DocType,Q.Number,S.Code,R.Id,R.Corect,R.DocType,R.Number,RS.Code,"
             "X.Extention,G.Code,L.Code,K.Code,T.Code,M.Number,M.Code,O.Number,O.Code,Z.Code,Z.RegDate,V.Id,%s"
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
             " left join documentinvoice DV on DV.DocumentId=Q.Id left join invoice V on V.Id=DV.InvoiceId"
             " where Q.Id in (%s)",
             InvoiceNumberColumns("V"), ids))
        bases.insert(links.Own.Id, BasisOf(links));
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
