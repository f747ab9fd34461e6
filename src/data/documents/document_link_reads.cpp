#include "data/documents/document_link_reads.h"

#include "core/sql/read_beside.h"
#include "core/sql/sql.h"

#include <functional>
#include <iterator>
#include <variant>

namespace {

constexpr int Readers = 3;

struct Met {
    const IdPositions& Positions;
    std::vector<DocumentLinks>& Links;
};

// The rows of a link table that holds what it links to itself, its document's id first, put in the member.
template <class Value, class Field>
void ReadOwn(const Met& met, const Sql& select, Field DocumentLinks::*field)
{
    for (auto& [documentId, value] : SelectAllBinary<TId, Value>(select)) {
        if (const qsizetype position = met.Positions.Of(documentId); position >= 0)
            met.Links[position].*field = std::move(value);
    }
}

// The links of a table whose column names a row of another: its pairs over the documents' stretch, and then the rows
// named by the documents asked for, each once over their own stretch, as `select` reads them (their id first) for
// the ids that it is given. The server would look a target up once for every link.
template <class Target, class Field>
void ReadTargets(const Met& met, const Sql& pairs, const std::function<Sql(const Sql& among)>& select,
                 Field DocumentLinks::*field)
{
    std::vector<std::pair<qsizetype, TId>> named;
    for (const auto& [documentId, targetId] : SelectAllBinary<TId, TId>(pairs)) {
        if (const qsizetype position = met.Positions.Of(documentId); position >= 0)
            named.emplace_back(position, targetId);
    }
    if (named.empty())
        return;
    const TDatabaseIdArray targetIds = DistinctIds(named, &std::pair<qsizetype, TId>::second);
    const IdPositions targetPositions(targetIds);
    std::vector<std::optional<Target>> targets(targetIds.size());
    for (auto& [id, target] : SelectAllBinary<TId, Target>(select(AmongIds("T.Id", targetIds)))) {
        if (const qsizetype position = targetPositions.Of(id); position >= 0)
            targets[position] = std::move(target);
    }
    // A link whose target is gone is no link.
    for (const auto& [position, targetId] : named) {
        if (const std::optional<Target>& target = targets[targetPositions.Of(targetId)])
            met.Links[position].*field = *target;
    }
}

} // namespace

DocumentLinkMap LoadDocumentLinks(const TDatabaseIdArray& documentIds)
{
    const OneMoment moment;
    if (documentIds.empty())
        return {};
    IdPositions positions(documentIds);
    std::vector<DocumentLinks> links(documentIds.size());
    const Met met{positions, links};
    // Every link table is read under the alias X, and its targets under T.
    const Sql among = AmongIds("X.DocumentId", documentIds);
    // The longest first, so that the connections end about together. Each fills a member of its own.
    const std::function<void()> reads[] = {
        [&] {
            ReadTargets<QString>(
                met, Sql("select X.DocumentId,X.AgentId from documentagent X where %s", among),
                [](const Sql& targets) { return Sql("select T.Id,T.Code from agent T where %s", targets); },
                &DocumentLinks::AgentCode);
        },
        [&] {
            ReadTargets<LinkedInvoice>(
                met, Sql("select X.DocumentId,X.InvoiceId from documentinvoice X where %s", among),
                [](const Sql& targets) {
                    return Sql("select T.Id,T.Id,%s from invoice T where %s", InvoiceNumberColumns("T"), targets);
                },
                &DocumentLinks::Invoice);
        },
        [&] {
            ReadTargets<LinkedCommision>(
                met, Sql("select X.DocumentId,X.CommisionId from documentcommision X where %s", among),
                [](const Sql& targets) {
                    return Sql("select straight_join T.Id,K.Code,T.Number,T.Code from commision T"
                               " left join commcode K on K.Id=T.CommCodeId where %s",
                               targets);
                },
                &DocumentLinks::Commision);
        },
        [&] {
            ReadTargets<LinkedOrder>(
                met, Sql("select X.DocumentId,X.OrderId from documentorder X where %s", among),
                [](const Sql& targets) {
                    return Sql("select T.Id,T.Number,T.Code from ordercard T where %s", targets);
                },
                &DocumentLinks::Order);
        },
        [&] {
            ReadTargets<LinkedPurchase>(
                met, Sql("select X.DocumentId,X.InvoiceId from documentexinvoice X where %s", among),
                [](const Sql& targets) {
                    return Sql("select T.Id,T.Code,T.RegDate from exinvoice T where %s", targets);
                },
                &DocumentLinks::Purchase);
        },
        [&] {
            ReadTargets<LinkedDocument>(
                met, Sql("select X.DocumentId,X.ReferenceId from documentreference X where %s", among),
                [](const Sql& targets) {
                    return Sql("select straight_join T.Id,T.DocType,T.Number,S.Code from document T"
                               " left join stock S on S.Id=T.StockId where %s",
                               targets);
                },
                &DocumentLinks::Reference);
        },
        [&] {
            ReadTargets<QString>(
                met, Sql("select X.DocumentId,X.EmployerId from documentemployer X where %s", among),
                [](const Sql& targets) { return Sql("select T.Id,T.Code from employer T where %s", targets); },
                &DocumentLinks::EmployerCode);
        },
        [&] {
            ReadTargets<QString>(
                met, Sql("select X.DocumentId,X.StockId from documentstock X where %s", among),
                [](const Sql& targets) { return Sql("select T.Id,T.Code from stock T where %s", targets); },
                &DocumentLinks::OtherStockCode);
        },
        [&] {
            ReadOwn<QString>(met, Sql("select X.DocumentId,X.Extention from documentextention X where %s", among),
                             &DocumentLinks::Extention);
        },
    };
    ReadInParts(int(std::size(reads)), Readers, [&](int part) {
        reads[part]();
        return std::monostate{};
    });
    return DocumentLinkMap(std::move(positions), std::move(links));
}
