#include "analysis/stock/journal_rules.h"

#include <QStringList>

#include <array>
#include <utility>

namespace {

using enum TDocType;

constexpr auto JournalDocTypes = TDocTypes::Range(PZ, BO);

QString Joined(const QStringList& pieces)
{
    QStringList present;
    for (const QString& piece : pieces) {
        if (!piece.trimmed().isEmpty())
            present.push_back(piece.trimmed());
    }
    return present.join(' ');
}

} // namespace

TDocTypes DocumentSetOf(TDocType type)
{
    TDocTypes set;
    for (const TDocType kind : JournalDocTypes) {
        if (DocInfoTable[kind].Group == DocInfoTable[type].Group)
            set.Add(kind);
    }
    return set;
}

QString DocumentSetText(TDocType type)
{
    QStringList symbols;
    for (const TDocType kind : DocumentSetOf(type))
        symbols.push_back(DocInfoTable[kind].Symbol);
    return symbols.join(" - ");
}

JournalKinds KindsOfJournal(TDocType type, bool inSet)
{
    if (!inSet)
        return {.Kinds = type, .Positive = type, .Text = "dokumentu " + DocInfoTable[type].Symbol};
    JournalKinds kinds{.Kinds = DocumentSetOf(type), .Text = "zestawu (" + DocumentSetText(type) + ")"};
    for (const TDocType kind : kinds.Kinds) {
        if (DocInfoTable[kind].Primary)
            kinds.Positive.Add(kind);
    }
    return kinds;
}

JournalSummary SummariseDocuments(const std::vector<DayOfKind>& days, TDay from)
{
    JournalSummary summary;
    std::array<TMoney, decltype(DocInfoTable)::size()> sums{};
    TMoney differences = 0;
    for (const DayOfKind& day : days) {
        if (day.Kind == BZ || day.Kind == BO || !JournalDocTypes.Has(day.Kind))
            continue;
        const TMoney signedValue = DocInfoTable[day.Kind].Direction == TDirection::In ? day.Value : -day.Value;
        if (day.Date < from) {
            summary.Opening += signedValue + day.Difference;
            continue;
        }
        sums[size_t(day.Kind)] += day.Value;
        differences += day.Difference;
        summary.Balance += signedValue;
    }
    // A return is subtracted from the main kind above it.
    size_t main = 0;
    for (const TDocType kind : JournalDocTypes) {
        if (DocInfoTable[kind].Primary) {
            main = size_t(kind);
        } else if (main > 0) {
            sums[main] -= std::exchange(sums[size_t(kind)], 0);
        }
    }
    for (const TDocType kind : JournalDocTypes - BO) {
        if (!DocInfoTable[kind].Primary || sums[size_t(kind)] == 0)
            continue;
        QStringList symbols;
        for (const TDocType member : DocumentSetOf(kind))
            symbols.push_back(DocInfoTable[member].Symbol);
        summary.Rows.push_back({symbols.join('-'), sums[size_t(kind)]});
    }
    summary.Rows.push_back({"Odchylenia", differences});
    summary.Balance += differences;
    summary.Closing = summary.Opening + summary.Balance;
    return summary;
}

QString DocumentInfoText(const JournalLinks& links)
{
    if (links.Corect)
        return Joined({links.ReferenceNumber});
    switch (links.Kind) {
    case PZ:
    case ZU:
        return Joined({links.Extention, links.AgentCode, links.PurchaseInvoice});
    case WZZ:
        return Joined({links.AgentCode, links.PurchaseInvoice});
    case WZ:
    case SU:
        return Joined({links.OrderNumber, links.InvoiceNumber, links.AgentCode});
    case PZZ:
        return Joined({links.OrderNumber, links.AgentCode});
    case RW:
    case ZW:
    case ZWR:
    case PO:
    case RWD:
    case PWR:
    case PB:
    case RU:
    case RZ:
        return Joined({links.CommisionNumber});
    case MW:
        return Joined({links.AgentCode});
    case MP:
        return Joined({links.ReferenceNumber});
    case PP:
    case PW:
        return Joined({links.CommisionNumber, links.EmployerCode});
    case PPN:
    case RPN:
    case ZPP:
    case ZPW:
        return Joined({links.CommisionNumber, links.Extention});
    case MMPlus:
    case MMMinus:
        return Joined({links.OtherStockCode});
    default:
        return {};
    }
}
