#include "analysis/sales/sell_document_queries.h"

#include "core/sql/one_moment.h"
#include "core/sql/sql.h"

#include <algorithm>

std::vector<TSellDocumentItem> LoadSellDocuments(const SalesFilter& filter, bool bySymbol)
{
    // Its documents are read first, then their lines in parts beside.
    const OneMoment moment;
    // The documents first, then their lines, summed by document here; a document without lines is no row.
    std::vector<TSellDocumentItem> documents = SelectAllBinary<TSellDocumentItem>(
        "select D.Id,%s,D.PayDate,0,0 from invoice D left join invoice I on I.Id=D.CorectedId%s order by D.Id",
        InvoiceNumberColumns("D"), SalesConditions(filter, bySymbol));
    TDatabaseIdArray ids;
    ids.reserve(documents.size());
    for (const TSellDocumentItem& document : documents)
        ids.push_back(document.Id);
    std::vector<bool> sold(documents.size());
    for (const SoldLine& line : LoadSoldLines(ids)) {
        TSellDocumentItem& document = documents[size_t(line.Document)];
        document.Netto += line.Netto;
        document.StockValue += line.Value;
        sold[size_t(line.Document)] = true;
    }
    std::vector<TSellDocumentItem> rows;
    rows.reserve(documents.size());
    for (size_t place = 0; place < documents.size(); ++place) {
        if (sold[place])
            rows.push_back(std::move(documents[place]));
    }
    std::ranges::sort(rows, {}, [](const TSellDocumentItem& row) { return std::pair(row.Number.RegDate, row.Id); });
    return rows;
}
