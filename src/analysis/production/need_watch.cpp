#include "analysis/production/need_watch.h"

#include "core/texts.h"

#include <QSet>
#include <QStringList>

bool IsIssuable(const NeedWatchFacts& facts)
{
    QSet<TId> stocked;
    for (const StockRecordKind& record : facts.StockRecords) {
        if (IssuableStocks.Has(record.Kind))
            stocked.insert(record.ItemId);
    }
    return std::ranges::any_of(facts.Requirements, [&](const WatchedRequirement& requirement) {
        return requirement.OrderOpen && requirement.Done < requirement.Count && stocked.contains(requirement.ItemId);
    });
}

QString IncompleteIssuesMessage(const IncompleteIssuesFilter& filter)
{
    return QStringList{QString::number(filter.From), QString::number(filter.To), filter.Active ? "1" : "0",
                       filter.Closed ? "1" : "0", IdArrayToText(filter.ItemIds)}
        .join('|');
}

std::optional<IncompleteIssuesFilter> ParseIncompleteIssuesMessage(const QString& text)
{
    const QStringList fields = text.split('|');
    if (fields.size() < 4)
        return std::nullopt;
    qint64 numbers[4];
    for (int at = 0; at < 4; ++at) {
        bool ok = false;
        numbers[at] = fields[at].trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QString ids = fields.size() > 4 ? fields[4].trimmed() : QString();
    return IncompleteIssuesFilter{.From = TDay(numbers[0]),
                                  .To = TDay(numbers[1]),
                                  .Active = numbers[2] != 0,
                                  .Closed = numbers[3] != 0,
                                  .ItemIds = ids.isEmpty() ? TDatabaseIdArray() : TextToIdArray(ids)};
}
