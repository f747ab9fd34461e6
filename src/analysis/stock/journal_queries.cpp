#include "analysis/stock/journal_queries.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "core/sql/id_stretch.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/warehouses.h"
#include "data/documents/document_link_reads.h"
#include "data/documents/document_number.h"
#include "data/items/item_sql.h"
#include "data/orders/order_number.h"
#include "data/sales/invoice_number.h"

#include <algorithm>
#include <future>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

using enum TDocType;

// The kinds that the journals list: all but the year's closing record and the opening balance.
constexpr TDocTypes ListedKinds = TDocTypes::Range(PZ, REM);

TDocTypes PrimaryKinds()
{
    TDocTypes kinds;
    for (const TDocType kind : ListedKinds) {
        if (DocInfoTable[kind].Primary)
            kinds.Add(kind);
    }
    return kinds;
}

// The documents of the warehouse in the period; an empty date is no bound.
Sql DocumentConditions(const JournalFilter& filter, const char* alias = "D")
{
    const Sql document = Sql::Trusted(alias);
    Sql condition("%s.StockId=%d", document, filter.StockId);
    if (filter.From > 0)
        condition = condition + Sql(" and %s.RegDate>=%d", document, filter.From);
    if (filter.To > 0)
        condition = condition + Sql(" and %s.RegDate<=%d", document, filter.To);
    return condition;
}

// A line's value with the sign of its kind, rounded as the stock is.
Sql SignedValue(const TDocTypes& positive, const char* alias)
{
    return Sql("floor(0.001*if(%s.DocType in (%s),1,-1)*F.Count*F.Price+0.5)", Sql::Trusted(alias), positive);
}

// "Treść dokumentu" of a document of the kind, from its links; none where they were not read. The sales invoice is
// named by its number without a correction's symbol.
QString InfoText(const DocumentLinks* links, TDocType kind, bool corect)
{
    if (!links)
        return {};
    JournalLinks shown{.Kind = kind,
                       .Corect = corect,
                       .Extention = ShownAgentCode(links->Extention),
                       .AgentCode = ShownAgentCode(links->AgentCode),
                       .EmployerCode = links->EmployerCode.trimmed(),
                       .OtherStockCode = links->OtherStockCode};
    if (const auto& commision = links->Commision)
        shown.CommisionNumber = FormatCommisionNumber(commision->Key, commision->Number, commision->Code);
    if (const auto& reference = links->Reference)
        shown.ReferenceNumber = FormatDocumentNumber(false, reference->Kind, reference->Number, reference->StockCode);
    if (const auto& order = links->Order)
        shown.OrderNumber = FormatOrderNumber(order->Number, order->Code);
    if (const auto& invoice = links->Invoice) {
        InvoiceNumber number = invoice->Number;
        number.IsCorrection = false;
        shown.InvoiceNumber = FormatInvoiceNumber(number);
    }
    if (const auto& purchase = links->Purchase)
        shown.PurchaseInvoice = purchase->Code.trimmed() + " " + FormatDate(purchase->RegDate);
    return DocumentInfoText(shown);
}

// The links of the documents that `documents` selects by their Id, read beside whatever reads on this connection.
std::future<DocumentLinkMap> LinksBeside(Sql documents)
{
    return ReadBeside(
        [documents = std::move(documents)] { return LoadDocumentLinks(DistinctIds(SelectAllBinary<TId>(documents))); });
}

// A bounded period in its two halves, whose reads run at once; an unbounded one whole, with no second half.
std::pair<JournalFilter, std::optional<JournalFilter>> HalvesOf(const JournalFilter& filter)
{
    if (filter.From <= 0 || filter.To <= filter.From)
        return {filter, std::nullopt};
    const TDay middle = filter.From + (filter.To - filter.From) / 2;
    return {JournalFilter{filter.StockId, filter.From, middle}, JournalFilter{filter.StockId, middle + 1, filter.To}};
}

QString StockCodeOf(TId stockId)
{
    const std::optional<Stock> stock = GetStock(stockId);
    return stock ? stock->Code : QString();
}

struct LineRow {
    TId DocumentId = 0;
    TDocType Kind{};
    bool Corect = false;
    qint64 Number = 0;
    TDay RegDate = 0;
    TId ItemId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    TMoney Difference = 0;
};

// The lines are found from the warehouse's documents: the server would rather start from the catalogue and read
// every line of every item. Their items are looked up once each, not once a line, over their stretch where they are
// dense: the server walks a stretch much quicker than it looks up a long list.
std::vector<JournalLine> LoadLines(const JournalFilter& filter, const Sql& count, const Sql& condition, bool deviations)
{
    const OneMoment moment;
    const Sql where("where %s and %s", DocumentConditions(filter, "Q"), condition);
    // A condition on the documents alone needs no lines to find them; the links of those without lines go unused.
    auto linksBeside =
        LinksBeside(deviations ? Sql("select distinct Q.Id from document Q join flow F on F.DocumentId=Q.Id %s", where)
                               : Sql("select Q.Id from document Q %s", where));
    // A bounded period's lines are read in its two halves at once, each in the order of documents and lines, and
    // merged in the order of documents: a document may be dated before one with a lower id.
    const auto linesOf = [&](const JournalFilter& part) {
        return SelectAllBinary<LineRow>(
            "select straight_join Q.Id,Q.DocType,Q.Corect,Q.Number,Q.RegDate,F.VocabularyId,%s,F.Price,"
            "F.Difference from document Q join flow F on F.DocumentId=Q.Id where %s and %s order by Q.Id,F.Id",
            count, DocumentConditions(part, "Q"), condition);
    };
    const auto [first, later] = HalvesOf(filter);
    auto laterRows = later ? ReadBeside([&, part = *later] { return linesOf(part); })
                           : std::async(std::launch::deferred, [] { return std::vector<LineRow>(); });
    const QString stockCode = StockCodeOf(filter.StockId);
    const std::vector<LineRow> firstRows = linesOf(first);
    const std::vector<LineRow> laterRowsRead = laterRows.get();
    std::vector<LineRow> rows;
    rows.reserve(firstRows.size() + laterRowsRead.size());
    std::ranges::merge(firstRows, laterRowsRead, std::back_inserter(rows), {}, &LineRow::DocumentId,
                       &LineRow::DocumentId);
    const TDatabaseIdArray itemIds = DistinctIds(rows, &LineRow::ItemId);
    std::unordered_map<TId, ItemLabel> items;
    if (!itemIds.empty()) {
        for (ItemLabel& item : SelectAll<ItemLabel>("select %s from %s where %s", ItemLabelColumns(), ItemTables(),
                                                    AmongIds("D.Id", itemIds))) {
            const TId id = item.Id;
            items.emplace(id, std::move(item));
        }
    }
    const DocumentLinkMap links = linksBeside.get();
    std::vector<JournalLine> result;
    result.reserve(rows.size());
    // The lines of a document come together, and share its number and its text.
    TId document = 0;
    QString number;
    QString text;
    for (const LineRow& row : rows) {
        // A line whose item is gone from the catalogue is left out.
        const auto item = items.find(row.ItemId);
        if (item == items.end())
            continue;
        if (row.DocumentId != document) {
            document = row.DocumentId;
            number = FormatDocumentNumber(row.Corect, row.Kind, row.Number, stockCode);
            text = InfoText(links.Of(row.DocumentId), row.Kind, row.Corect);
        }
        result.push_back({.Document = {.Id = row.DocumentId,
                                       .Kind = row.Kind,
                                       .Corect = row.Corect,
                                       .Number = number,
                                       .RegDate = row.RegDate,
                                       .Info = text},
                          .ItemCode = item->second.Code,
                          .UnitCode = item->second.UnitCode,
                          .Count = row.Count,
                          .Value = deviations ? row.Difference : MulDiv(row.Count, row.Price, QuantityScale)});
    }
    return result;
}

} // namespace

std::vector<DayOfKind> LoadDocumentDays(const JournalFilter& filter)
{
    const Sql until = filter.To > 0 ? Sql(" and Q.RegDate<=%d", filter.To) : Sql();
    return SelectAll<DayOfKind>("select Q.DocType,Q.RegDate,sum(floor(0.001*F.Count*F.Price+0.5)),sum(F.Difference)"
                                " from document Q join flow F on F.DocumentId=Q.Id where Q.StockId=%d%s"
                                " group by Q.DocType,Q.RegDate order by Q.RegDate,Q.DocType",
                                filter.StockId, until);
}

std::vector<JournalDocument> LoadJournalDocuments(const JournalFilter& filter)
{
    const OneMoment moment;
    // The sums by document and the documents' links are read beside each other, the links of every listed document;
    // those without lines have no sum and are left out. A bounded period is read in its two halves at once. The
    // lines are summed by document here, each rounded as the stock is: the server would group them through a
    // temporary table. A document's lines come together.
    using Sums = std::vector<SqlRow<TId, TDocType, bool, qint64, TDay, TMoney>>;
    const auto sumsOf = [](const JournalFilter& part) {
        const TDocTypes positive = PrimaryKinds();
        Sums sums;
        for (const auto& [id, kind, corect, number, regDate, count, price] :
             SelectAllBinary<TId, TDocType, bool, qint64, TDay, TQuantity, TMoney>(
                 "select straight_join D.Id,D.DocType,D.Corect,D.Number,D.RegDate,F.Count,F.Price from document D"
                 " join flow F on F.DocumentId=D.Id where %s and D.DocType in (%s)",
                 DocumentConditions(part), ListedKinds)) {
            if (sums.empty() || std::get<0>(sums.back()) != id)
                sums.emplace_back(id, kind, corect, number, regDate, 0);
            std::get<5>(sums.back()) += StockValue(positive.Has(kind) ? count : -count, price);
        }
        return sums;
    };
    auto linksBeside = LinksBeside(
        Sql("select D.Id from document D where %s and D.DocType in (%s)", DocumentConditions(filter), ListedKinds));
    const auto [first, later] = HalvesOf(filter);
    auto laterSums =
        later ? ReadBeside([&] { return sumsOf(*later); }) : std::async(std::launch::deferred, [] { return Sums(); });
    const QString stockCode = StockCodeOf(filter.StockId);
    Sums sums = sumsOf(first);
    std::ranges::move(laterSums.get(), std::back_inserter(sums));
    // A document may be dated before one with a lower id.
    std::ranges::sort(sums, {}, [](const auto& row) { return std::get<0>(row); });
    const DocumentLinkMap links = linksBeside.get();
    std::vector<JournalDocument> result;
    result.reserve(sums.size());
    for (const auto& [id, kind, corect, number, regDate, value] : sums) {
        result.push_back({.Id = id,
                          .Kind = kind,
                          .Corect = corect,
                          .Number = FormatDocumentNumber(corect, kind, number, stockCode),
                          .RegDate = regDate,
                          .Value = value,
                          .Info = InfoText(links.Of(id), kind, corect)});
    }
    return result;
}

std::vector<JournalLine> LoadDeviationLines(const JournalFilter& filter)
{
    return LoadLines(filter, Sql("F.Count"), Sql("F.Difference<>0"), true);
}

std::vector<JournalLine> LoadMaterialLines(const JournalFilter& filter, const JournalKinds& kinds)
{
    return LoadLines(filter, Sql("if(Q.DocType in (%s),1,-1)*F.Count", kinds.Positive),
                     Sql("Q.DocType in (%s)", kinds.Kinds), false);
}

std::vector<CommCodeSum> LoadCommCodeSums(const JournalFilter& filter, const JournalKinds& kinds)
{
    // Summed by document first, so that a document's production order is looked up once rather than once a line.
    return SelectAll<CommCodeSum>(
        "select ifnull(CC.Code,''),ifnull(CC.Name,''),ifnull(CC.AccountId,0),sum(X.Value) from (select Q.Id,sum(%s)"
        " Value from document Q join flow F on F.DocumentId=Q.Id where %s and Q.DocType in (%s) group by Q.Id) X"
        " left join documentcommision DC on DC.DocumentId=X.Id left join commision M on M.Id=DC.CommisionId"
        " left join commcode CC on CC.Id=M.CommCodeId group by CC.Id order by CC.Code",
        SignedValue(kinds.Positive, "Q"), DocumentConditions(filter, "Q"), kinds.Kinds);
}

std::vector<ItemGroupSum> LoadItemGroupSums(const JournalFilter& filter, const JournalKinds& kinds,
                                            TItemGrouping grouping)
{
    // Summed by item first, so that the item's groups are joined once an item rather than once a line.
    return SelectAll<ItemGroupSum>(
        "select %s,sum(X.Value) from (select F.VocabularyId,sum(%s) Value from document Q join flow F"
        " on F.DocumentId=Q.Id where %s and Q.DocType in (%s) group by F.VocabularyId) X %s group by %s order by %s",
        ItemGroupColumns(grouping), SignedValue(kinds.Positive, "Q"), DocumentConditions(filter, "Q"), kinds.Kinds,
        JoinItemLevels("X.VocabularyId"), ItemGroupOrder(grouping), ItemGroupOrder(grouping));
}
