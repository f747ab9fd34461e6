#include "finance/exports/block_export_queries.h"

#include "core/dates.h"
#include "core/definitions/kinds.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/dictionaries/contractors.h"
#include "data/documents/document_link_reads.h"
#include "data/documents/document_number.h"
#include "data/orders/order_number.h"
#include "data/sales/invoice_number.h"

#include <QHash>

#include <algorithm>
#include <iterator>

namespace {

// The document types never offered: the empty one, the labour documents, services of cooperation and opening
// balances.
constexpr TDocType HiddenTypes[] = {TDocType::BZ, TDocType::PPN, TDocType::RPN,
                                    TDocType::ZU, TDocType::RU,  TDocType::BO};

TDay UpperBound(TDay to)
{
    return to == 0 ? std::numeric_limits<int>::max() : to;
}

// Groups come as their first document does; a tree is built depth first.
class TreeBuilder {
public:
    void Add(const QString& top, const QString& group, BlockExportRow row)
    {
        if (top != m_top) {
            m_top = top;
            m_group.clear();
            m_rows.push_back({.Id = --m_groupId, .Level = 0, .Symbol = top});
        }
        if (group != m_group) {
            m_group = group;
            m_rows.push_back({.Id = --m_groupId, .Level = 1, .Symbol = group});
        }
        row.Level = 2;
        row.Id = (TId(row.Source) + 1) * (TId(1) << 40) + row.DocumentId;
        m_rows.push_back(std::move(row));
    }
    std::vector<BlockExportRow> Take() { return std::move(m_rows); }

private:
    std::vector<BlockExportRow> m_rows;
    QString m_top;
    QString m_group;
    TId m_groupId = 0;
};

QString SaleGroupCaption(TInvoiceType type)
{
    switch (type) {
    case TInvoiceType::FZ:
        return "Faktury Zaliczkowe";
    case TInvoiceType::FV:
        return "Faktury Krajowe";
    case TInvoiceType::FW:
        return "Faktury Wewnetrzne";
    case TInvoiceType::FE:
        return "Faktury Eksportowe";
    default:
        return "Sprzedaż Detaliczna";
    }
}

using SaleRow = std::tuple<TInvoiceType, TId, TDay, TDay, TId, qint64, QString, TMoney, QString, QString, TId>;

std::vector<SaleRow> ReadSales(TDay from, TDay to)
{
    return SelectAll<TInvoiceType, TId, TDay, TDay, TId, qint64, QString, TMoney, QString, QString, TId>(
        "select D.InvoiceType,D.Id,D.RegDate,D.DocDate,D.CorectedId,D.Number,D.Code,"
        " (select ifnull(sum(C.Brutto),0) from invoicecontent C where C.InvoiceId=D.Id),"
        " G.Name,D.Info,D.BookContentId from invoice D left join invoice Q on Q.Id=D.CorectedId"
        " left join agent G on G.Id=if(D.CorectedId<>0,Q.AgentId,D.AgentId)"
        " where D.InvoiceType in (%s) and %d<=D.RegDate and D.RegDate<=%d order by D.InvoiceType,D.Id",
        TInvoiceTypes{TInvoiceType::FZ, TInvoiceType::FV, TInvoiceType::FW, TInvoiceType::FE, TInvoiceType::PA}, from,
        UpperBound(to));
}

void AddSales(TreeBuilder& tree, const std::vector<SaleRow>& sales)
{
    for (const auto& [type, id, regDate, docDate, corectedId, number, code, value, agent, info, book] : sales) {
        tree.Add(
            "Sprzedaż", SaleGroupCaption(type),
            {.DocumentId = id,
             .Source = TExportSource::Sale,
             .Symbol = FormatInvoiceNumber(
                 {.Type = type, .IsCorrection = corectedId != 0, .Number = number, .Code = code, .RegDate = regDate}),
             .RegDate = regDate,
             .DocDate = docDate,
             .Value = value,
             .Refers = info,
             .Contractor = agent,
             .Exported = book != 0});
    }
}

using PurchaseRow = std::tuple<int, TId, TDay, TDay, QString, TMoney, QString, QString, TId>;

std::vector<PurchaseRow> ReadPurchases(TDay from, TDay to)
{
    // Only invoices whose contractor and currency exist.
    return SelectAll<int, TId, TDay, TDay, QString, TMoney, QString, QString, TId>(
        "select D.Cor,D.Id,D.RegDate,D.VatDate,D.Code,D.Brutto,A.Code,D.Info,D.BookContentId"
        " from valut V,agent A,exinvoice D where %d<=D.RegDate and D.RegDate<=%d and A.Id=D.AgentId"
        " and V.Id=D.ValutId order by D.Cor,D.Id",
        from, UpperBound(to));
}

void AddPurchases(TreeBuilder& tree, const std::vector<PurchaseRow>& purchases)
{
    for (const auto& [cor, id, regDate, vatDate, code, brutto, agent, info, book] : purchases) {
        tree.Add("Zakup", cor == 0 ? "Faktura" : "Korekta",
                 {.DocumentId = id,
                  .Source = TExportSource::Purchase,
                  .Symbol = code,
                  .RegDate = regDate,
                  .DocDate = vatDate,
                  .Value = brutto,
                  .Refers = info,
                  .Contractor = ShownAgentCode(agent),
                  .Exported = book != 0});
    }
}

void Fill(BlockExportRow& row, const QString& basis, const QString& refers, const QString& contractor)
{
    row.Basis = basis;
    row.Refers = refers;
    row.Contractor = contractor;
}

struct StockDocumentRow {
    QString StockCode;
    TDocType DocType{};
    TId Id = 0;
    bool Corect = false;
    qint64 Number = 0;
    TDay RegDate = 0;
    TDay DocDate = 0;
    TId Book = 0;
    TMoney Value = 0;
};

// The documents of one warehouse, each with the sum of its lines; their links are read apart.
std::vector<StockDocumentRow> ReadStockDocuments(TId stockId, TDay from, TDay to)
{
    return SelectAll<StockDocumentRow>(
        "select S.Code,D.DocType,D.Id,D.Corect,D.Number,D.RegDate,D.DocDate,D.BookContentId,"
        " (select ifnull(sum(floor(0.001*F.Count*F.Price+0.5)),0) from flow F where F.DocumentId=D.Id)"
        " from stock S,document D"
        " where D.StockId=%d and %d<=D.RegDate and D.RegDate<=%d and D.DocType not in (%s) and S.Id=D.StockId"
        " order by D.DocType,D.Id",
        stockId, from, UpperBound(to), HiddenTypes);
}

void AddStockDocuments(TreeBuilder& tree, const std::vector<StockDocumentRow>& documents,
                       const DocumentLinkMap& linkMap)
{
    for (const StockDocumentRow& d : documents) {
        const DocumentLinks& links = *linkMap.Of(d.Id);
        BlockExportRow row{.DocumentId = d.Id,
                           .Source = TExportSource::Warehouse,
                           .Symbol = FormatDocumentNumber(d.Corect, d.DocType, d.Number, d.StockCode),
                           .RegDate = d.RegDate,
                           .DocDate = d.DocDate,
                           .Value = d.Value,
                           .Exported = d.Book != 0};
        const QString order = links.Order && links.Order->Number != 0
                                  ? FormatOrderNumber(links.Order->Number, links.Order->Code)
                                  : QString();
        const QString commision =
            links.Commision && links.Commision->Number != 0
                ? FormatCommisionNumber(links.Commision->Key, links.Commision->Number, links.Commision->Code)
                : QString();
        const QString purchase = links.Purchase
                                     ? (links.Purchase->Code + "    " + FormatDate(links.Purchase->RegDate)).trimmed()
                                     : QString();
        const QString agent = ShownAgentCode(links.AgentCode);
        const QString referred = links.Reference && links.Reference->Number != 0
                                     ? FormatDocumentNumber(false, links.Reference->Kind, links.Reference->Number,
                                                            links.Reference->StockCode)
                                     : QString();
        const QString sale = links.Invoice ? FormatInvoiceNumber(links.Invoice->Number) : QString();
        if (d.Corect) {
            row.Refers = referred;
        } else {
            switch (d.DocType) {
            case TDocType::PZ:
                Fill(row, purchase, links.Extention, agent);
                break;
            case TDocType::WZZ:
                Fill(row, purchase, {}, agent);
                break;
            case TDocType::WZ:
            case TDocType::SU:
                Fill(row, order, sale, agent);
                break;
            case TDocType::PZZ:
                Fill(row, order, {}, agent);
                break;
            case TDocType::RWN:
            case TDocType::ZWN:
            case TDocType::PZL:
                Fill(row, {}, {}, links.EmployerCode);
                break;
            case TDocType::MW:
                Fill(row, {}, {}, agent);
                break;
            case TDocType::MP:
                Fill(row, {}, referred, {});
                break;
            case TDocType::PP:
            case TDocType::PW:
                Fill(row, commision, links.Extention, links.EmployerCode);
                break;
            case TDocType::PB:
                Fill(row, commision, {}, {});
                break;
            case TDocType::MMPlus:
            case TDocType::MMMinus:
                Fill(row, {}, links.OtherStockCode, {});
                break;
            case TDocType::ZPP:
            case TDocType::ZPW:
                Fill(row, commision, links.Extention, {});
                break;
            case TDocType::PK:
            case TDocType::INW:
            case TDocType::REM:
                break;
            default:
                row.Basis = commision;
                break;
            }
        }
        tree.Add("Magazyn " + d.StockCode, DocInfoTable[d.DocType].Symbol, std::move(row));
    }
}

} // namespace

std::vector<BlockExportRow> LoadBlockExportTree(TDay from, TDay to)
{
    const OneMoment moment;
    // The invoices are read beside the warehouse documents, and these a warehouse at a time, in the order of their
    // codes, on a few connections at once, and then their links.
    auto sales = ReadBeside([from, to] { return ReadSales(from, to); });
    auto purchases = ReadBeside([from, to] { return ReadPurchases(from, to); });
    const TDatabaseIdArray stocks = SelectAll<TId>("select Id from stock order by Code");
    constexpr int Readers = 3;
    const auto documents =
        ReadInParts(int(stocks.size()), Readers, [&](int part) { return ReadStockDocuments(stocks[part], from, to); });
    TDatabaseIdArray documentIds;
    for (const std::vector<StockDocumentRow>& part : documents)
        std::ranges::transform(part, std::back_inserter(documentIds), &StockDocumentRow::Id);
    const DocumentLinkMap links = LoadDocumentLinks(DistinctIds(std::move(documentIds)));
    TreeBuilder tree;
    AddSales(tree, sales.get());
    AddPurchases(tree, purchases.get());
    for (const std::vector<StockDocumentRow>& part : documents)
        AddStockDocuments(tree, part, links);
    return tree.Take();
}
