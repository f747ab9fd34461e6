#include "data/exports/block_export_data.h"

#include "core/sql/id_stretch.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"
#include "data/admin/firm_settings.h"
#include "data/dictionaries/currencies.h"
#include "data/finance/account_plan.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace {

// Attaches each line to its header, which the headers' order made ascending by id.
template <class Header, class Line>
Result<> AttachLines(std::vector<Header>& headers, const std::vector<std::tuple<TId, Line>>& lines,
                     const QString& missing)
{
    QHash<TId, Header*> byId;
    for (Header& header : headers)
        byId.insert(header.Id, &header);
    for (const auto& [id, line] : lines) {
        Header* header = byId.value(id);
        if (!header)
            return Refuse(missing);
        header->Lines.push_back(line);
    }
    return {};
}

std::vector<TId> IdsOf(const auto& headers)
{
    std::vector<TId> ids;
    ids.reserve(headers.size());
    for (const auto& header : headers)
        ids.push_back(header.Id);
    return ids;
}

// The rows of a read over the stretch of the ids, of which only those of the ids themselves are kept; the first
// field of a row is its id.
template <class Row>
std::vector<Row> OnlyOf(std::vector<Row> rows, const std::vector<TId>& ids)
{
    const IdPositions positions(ids);
    std::erase_if(rows, [&](const Row& row) { return positions.Of(std::get<0>(row)) < 0; });
    return rows;
}

// The kind (of its first catalogue level) and the name of an item that lines name.
struct ExportItem {
    int WordType = -1; // -1 where the item or its levels are gone
    QString Name;
};

// The items of the lines, read once each rather than with every line that names them.
std::unordered_map<TId, ExportItem> LoadExportItems(const std::vector<TId>& lineItems)
{
    TDatabaseIdArray ids = DistinctIds(lineItems);
    std::unordered_map<TId, ExportItem> items;
    if (ids.empty())
        return items;
    items.reserve(ids.size());
    for (const auto& [id, wordType, name] : SelectAll<TId, int, QString>(
             "select D.Id,ifnull(A.WordType,-1),D.Name from vocabulary4 D left join vocabulary3 C on C.Id=D.Parent"
             " left join vocabulary2 B on B.Id=C.Parent left join vocabulary1 A on A.Id=B.Parent where %s",
             AmongIds("D.Id", ids)))
        items.emplace(id, ExportItem{wordType, name});
    return items;
}

// The item of a line, with the kind given where it is not known.
ExportItem ItemOf(const std::unordered_map<TId, ExportItem>& items, TId id, int unknownKind)
{
    const auto found = items.find(id);
    ExportItem item = found == items.end() ? ExportItem{} : found->second;
    if (item.WordType < 0)
        item.WordType = unknownKind;
    return item;
}

QString ValutOrEmpty(const QString& code, const QString& base)
{
    return code == base ? QString() : code;
}

ExportFirm LoadExportFirm(const QString& department, const QString& area)
{
    const QString city = GetStaticValue(TStaticKey::City);
    const qsizetype blank = city.indexOf(QChar(' '));
    ExportFirm firm;
    firm.Department = department.trimmed();
    firm.Area = area.trimmed();
    firm.Name = GetStampText();
    firm.City = blank < 0 ? QString() : city.mid(blank + 1).trimmed();
    firm.Postal = QString(blank < 0 ? city : city.left(blank)).remove(QChar(',')).trimmed();
    firm.Street = GetStaticValue(TStaticKey::Street);
    firm.Nip = GetIdentityInfo();
    return firm;
}

} // namespace

BlockExportSetup LoadBlockExportSetup()
{
    BlockExportSetup setup;
    if (const auto base = GetBaseValutCodeName())
        setup.BaseValutCode = base->Code;
    for (const auto& [id, account] : SelectAll<TId, TId>("select Id,AccountId from stock"))
        setup.StockAccounts.insert(id, account);
    for (const auto& [id, account] : SelectAll<TId, TId>("select Id,AccountId from commcode"))
        setup.CommCodeAccounts.insert(id, account);
    setup.Schemes = LoadAccountSchemes();
    for (const LookupItem& account :
         LoadAccountLookup({TAccountKind::Fixed, TAccountKind::Contractor, TAccountKind::Warehouse,
                            TAccountKind::Purchase, TAccountKind::ProductionOrder}))
        setup.AccountTexts.insert(account.Id, account.Short);
    for (const auto& [id, percent, code] :
         SelectAll<TId, TPercent, QString>("select Id,Percent,Code from vat order by Enabled desc,Percent desc,Id"))
        setup.VatRates.push_back({id, percent, code.toUpper().contains(u"NPV")});
    return setup;
}

Result<std::vector<ExportStockDocument>> LoadExportStockDocuments(const std::vector<TId>& ids)
{
    const OneMoment moment;
    if (ids.empty())
        return std::vector<ExportStockDocument>{};
    // A month's documents are read in parts of their ids at once, each part's headers and then their lines.
    TDatabaseIdArray sorted = DistinctIds(ids);
    constexpr std::size_t PartedDocuments = 2000;
    const int parts = sorted.size() < PartedDocuments ? 1 : 3;
    struct Part {
        std::vector<ExportStockDocument> Documents;
        std::vector<std::tuple<TId, TId, TMoney>> Flows;
    };
    std::vector<ExportStockDocument> documents;
    std::vector<std::tuple<TId, TId, TMoney>> flows;
    for (Part& part : ReadIdsInParts(sorted, parts, parts, [](const TDatabaseIdArray& partIds) {
             // A correction names the document it corrects; what refers to a document from elsewhere is not its
             // correction. Each link table holds one row per document.
             Part read;
             read.Documents = SelectAll<ExportStockDocument>(
                 "select Q.Id,Q.DocType,Q.Corect,Q.Number,Q.RegDate,"
                 " ifnull(G.Id,0),G.Info,G.Code,G.Name,G.Adress,G.NIP,G.L,ifnull(G.Discount,0),G.Conn,"
                 " ifnull(R.Id,0),ifnull(R.Number,0),ifnull(R.RegDate,0),"
                 " ifnull(E.Id,0),E.Code,ifnull(I.Id,0),S.Id,S.Code,ifnull(M.CommCodeId,0),U.PersonName"
                 " from stock S,document Q"
                 " left join documentagent QG on QG.DocumentId=Q.Id left join agent G on G.Id=QG.AgentId"
                 " left join documentexinvoice QE on QE.DocumentId=Q.Id left join exinvoice E on E.Id=QE.InvoiceId"
                 " left join documentinvoice QI on QI.DocumentId=Q.Id left join invoice I on I.Id=QI.InvoiceId"
                 " left join documentreference QR on QR.DocumentId=Q.Id and Q.Corect<>0"
                 " left join document R on R.Id=QR.ReferenceId"
                 " left join documentcommision QM on QM.DocumentId=Q.Id left join commision M on M.Id=QM.CommisionId"
                 " left join user U on U.Id=Q.UserId"
                 " where Q.Id in (%s) and Q.DocType in (%s) and S.Id=Q.StockId order by Q.Id",
                 partIds, PostedDocTypes());
             if (read.Documents.empty())
                 return read;
             // The lines over the documents' stretch, in the order of their index, as the server walks it much
             // quicker than it looks up a long list.
             const std::vector<TId> documentIds = IdsOf(read.Documents);
             read.Flows = OnlyOf(SelectAllBinary<TId, TId, TMoney>(
                                     "select F.DocumentId,F.VocabularyId,floor(0.001*F.Count*F.Price+0.5) from flow F"
                                     " where %s order by F.DocumentId,F.Id",
                                     AmongIds("F.DocumentId", documentIds)),
                                 documentIds);
             return read;
         })) {
        std::ranges::move(part.Documents, std::back_inserter(documents));
        std::ranges::move(part.Flows, std::back_inserter(flows));
    }
    if (documents.empty())
        return documents;
    std::vector<TId> itemIds;
    itemIds.reserve(flows.size());
    for (const auto& [documentId, itemId, value] : flows)
        itemIds.push_back(itemId);
    const auto items = LoadExportItems(itemIds);
    std::vector<std::tuple<TId, ExportStockLine>> lines;
    lines.reserve(flows.size());
    for (const auto& [documentId, itemId, value] : flows) {
        const ExportItem item = ItemOf(items, itemId, 0);
        lines.emplace_back(documentId, ExportStockLine{item.WordType, value, item.Name});
    }
    if (Result<> attached = AttachLines(documents, lines, "Nie znaleziono dokumentu"); !attached)
        return tl::unexpected(attached.error());
    return documents;
}

Result<std::vector<ExportPurchaseInvoice>> LoadExportPurchaseInvoices(const std::vector<TId>& ids)
{
    if (ids.empty())
        return std::vector<ExportPurchaseInvoice>{};
    auto invoices = SelectAll<ExportPurchaseInvoice>(
        "select I.Id,I.Cor<>0,I.Code,I.RegDate,I.VatDate,I.IncDate,I.PayDate,if(I.Reprice=0,%d,I.Reprice),I.Brutto,"
        " I.Info,ifnull(G.Id,0),G.Info,G.Code,G.Name,G.Adress,G.NIP,G.L,ifnull(G.Discount,0),G.Conn,C.Code,V.Code,"
        " ifnull(D.Id,0),ifnull(D.Corect,0),ifnull(D.DocType,0),ifnull(D.Number,0),S.Code"
        " from valut V,exinvoice I left join agent G on G.Id=I.AgentId"
        " left join intrastatcode C on C.Id=G.CountryId and C.Kind=0"
        " left join documentexinvoice DI on DI.InvoiceId=I.Id left join document D on D.Id=DI.DocumentId"
        " left join stock S on S.Id=D.StockId"
        " where I.Id in (%s) and V.Id=I.ValutId group by I.Id order by I.Id",
        RateScale, ids);
    const QString base = GetBaseValutCodeName().value_or(CodeName{}).Code;
    for (ExportPurchaseInvoice& invoice : invoices)
        invoice.ValutCode = ValutOrEmpty(invoice.ValutCode, base);
    if (invoices.empty())
        return invoices;
    const auto lines = SelectAll<TId, ExportPurchaseLine>(
        "select X.Id,N.VatId,N.Netto,N.PayVat,N.Info,N.Kind,N.AccountId,ifnull(M.CommCodeId,0),C.Code,C.Info"
        " from exinvoice X join exinvoicecontent N on N.ExInvoiceId=X.Id"
        " left join commision M on M.Id=N.CommisionId left join exinvoicecode C on C.Id=N.CodeId"
        " where X.Id in (%s) order by X.Id,N.Id",
        IdsOf(invoices));
    if (Result<> attached = AttachLines(invoices, lines, "Nie znaleziono faktury zakupu"); !attached)
        return tl::unexpected(attached.error());
    return invoices;
}

Result<std::vector<ExportSaleInvoice>> LoadExportSaleInvoices(const std::vector<TId>& ids)
{
    if (ids.empty())
        return std::vector<ExportSaleInvoice>{};
    // A correction's own row names neither its buyer nor its currency: they are the corrected invoice's. A date that
    // a row does not hold is its registration date.
    auto invoices = SelectAll<ExportSaleInvoice>(
        "select I.Id,I.InvoiceType,I.CorectedId,I.Number,I.Code,I.RegDate,if(I.PayDate=0,I.RegDate,I.PayDate),"
        " if(I.VatDate=0,I.RegDate,I.VatDate),I.PayStyle,"
        " ifnull(G.Id,0),G.Info,G.Code,G.Name,G.Adress,G.NIP,G.L,ifnull(G.Discount,0),"
        " ifnull(B.Id,0),B.Info,B.Code,B.Name,B.Adress,B.NIP,B.L,ifnull(B.Discount,0),C.Code,"
        " R.Valut,ifnull(R.Reprice,%d),ifnull(Q.Number,0),ifnull(Q.RegDate,0),Q.Code"
        " from invoice I left join invoice Q on Q.Id=I.CorectedId"
        " left join agent G on G.Id=if(I.CorectedId<>0,if(Q.PayAgentId>0,Q.PayAgentId,Q.AgentId),"
        "  if(I.PayAgentId>0,I.PayAgentId,I.AgentId))"
        " left join agent B on B.Id=if(I.CorectedId<>0,Q.AgentId,I.AgentId)"
        " left join intrastatcode C on C.Id=B.CountryId and C.Kind=0"
        " left join invoicevalut R on R.InvoiceId=if(I.CorectedId<>0,I.CorectedId,I.Id)"
        " where I.Id in (%s) and I.InvoiceType<>%d order by I.Id",
        RateScale, ids, TInvoiceType::FP);
    const QString base = GetBaseValutCodeName().value_or(CodeName{}).Code;
    for (ExportSaleInvoice& invoice : invoices) {
        invoice.ValutCode = ValutOrEmpty(invoice.ValutCode, base);
        if (invoice.Rate == 0)
            invoice.Rate = RateScale;
    }
    if (invoices.empty())
        return invoices;
    const std::vector<TId> invoiceIds = IdsOf(invoices);
    // Through the index of the lines' invoices, in its order: for a month's stretch the server chose to walk the
    // whole table and sort what it kept, several times as slow.
    const auto rows = OnlyOf(SelectAllBinary<TId, TId, TQuantity, TMoney, TPercent, TMoney, TId>(
                                 "select N.InvoiceId,N.VatId,N.Count,N.Price,N.Discount,N.Brutto,N.VocabularyId"
                                 " from invoicecontent N force index (InvoiceId) where %s order by N.InvoiceId,N.Id",
                                 AmongIds("N.InvoiceId", invoiceIds)),
                             invoiceIds);
    std::vector<TId> itemIds;
    itemIds.reserve(rows.size());
    for (const auto& row : rows)
        itemIds.push_back(std::get<6>(row));
    const auto items = LoadExportItems(itemIds);
    std::vector<std::tuple<TId, ExportSaleLine>> lines;
    lines.reserve(rows.size());
    for (const auto& [invoiceId, vatId, count, price, discount, brutto, itemId] : rows) {
        const ExportItem item = ItemOf(items, itemId, 8);
        lines.emplace_back(invoiceId, ExportSaleLine{vatId, count, price, discount, brutto, item.Name, item.WordType});
    }
    if (Result<> attached = AttachLines(invoices, lines, "Nie znaleziono faktury sprzedaży/paragonu"); !attached)
        return tl::unexpected(attached.error());
    return invoices;
}

Result<BlockExportFile> BuildBlockExport(const BlockExportSelection& selection, const QString& department,
                                         const QString& area, const ExportProgress& progress)
{
    const OneMoment moment;
    constexpr int Steps = 6;
    int done = 0;
    const auto step = [&] {
        if (progress)
            progress(++done, Steps);
    };
    const BlockExportSetup setup = LoadBlockExportSetup();
    step();
    const QSet<TId> tickedPurchases(selection.PurchaseInvoices.begin(), selection.PurchaseInvoices.end());
    const QSet<TId> tickedSales(selection.SaleInvoices.begin(), selection.SaleInvoices.end());
    // The warehouse documents, the purchase and the sales invoices are read at once: none needs another's rows.
    auto documentsBeside = ReadBeside([&] { return LoadExportStockDocuments(selection.Documents); });
    auto purchasesBeside = ReadBeside([&] { return LoadExportPurchaseInvoices(selection.PurchaseInvoices); });
    const auto sales = LoadExportSaleInvoices(selection.SaleInvoices);
    step();
    const auto purchases = purchasesBeside.get();
    step();
    const auto documents = documentsBeside.get();
    step();
    if (!documents)
        return tl::unexpected(documents.error());
    if (!purchases)
        return tl::unexpected(purchases.error());
    if (!sales)
        return tl::unexpected(sales.error());

    BlockExportWriter writer(setup);
    BlockExportParts parts;
    parts.StockDocuments = writer.WriteStockDocuments(*documents, tickedPurchases, tickedSales);
    parts.Purchases = writer.WritePurchaseInvoices(*purchases);
    parts.Sales = writer.WriteSaleInvoices(*sales);
    step();
    const BlockExportCollected& collected = writer.Collected();
    parts.Info = WriteExportInfo(LoadExportFirm(department, area));
    if (!collected.Contractors.IsEmpty()) {
        for (const ExportContractor& agent : SelectAll<ExportContractor>(
                 "select Id,Info,Code,Name,Adress,NIP,L,Discount from agent where Id in (%s) and H=0 order by Id",
                 collected.Contractors.Ids()))
            parts.Contractors += WriteExportContractor(agent);
    }
    if (!collected.Stocks.IsEmpty()) {
        for (const ExportStock& stock :
             SelectAll<ExportStock>("select Code,Name from stock where Id in (%s) order by Id", collected.Stocks.Ids()))
            parts.Stocks += WriteExportStock(stock);
    }
    if (!collected.VatRates.IsEmpty()) {
        for (const ExportVatRate& rate : SelectAll<ExportVatRate>(
                 "select Enabled,Code,Percent from vat where Id in (%s) order by Id", collected.VatRates.Ids()))
            parts.VatRates += WriteExportVatRate(rate);
    }
    step();
    return BlockExportFile{AssembleBlockExport(parts), collected};
}

Result<> MarkBlockExported(const BlockExportCollected& collected)
{
    return LockedWrite("exinvoice write, invoice write, document write", [&]() -> Result<> {
        if (!collected.PurchaseInvoices.IsEmpty())
            Execute("update exinvoice set BookContentId=-1 where Id in (%s) and BookContentId=0",
                    collected.PurchaseInvoices.Ids());
        if (!collected.SaleInvoices.IsEmpty())
            Execute("update invoice set BookContentId=-1 where Id in (%s) and BookContentId=0",
                    collected.SaleInvoices.Ids());
        if (!collected.Documents.IsEmpty())
            Execute("update document set BookContentId=-1 where Id in (%s) and BookContentId=0",
                    collected.Documents.Ids());
        return {};
    });
}
