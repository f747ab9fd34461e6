#include "history.h"
#include "measure.h"

#include "analysis/finance/settlement_queries.h"
#include "analysis/stock/journal_queries.h"
#include "analysis/stock/stock_state_queries.h"
#include "core/sql/sql.h"
#include "data/dictionaries/currencies.h"
#include "data/production/total_generator.h"
#include "data/sales/invoice_sources.h"
#include "data/schema/backup.h"
#include "support/ledger.h"
#include "support/master_data.h"

#include <QBuffer>
#include <QScopeGuard>

#include <atomic>
#include <map>
#include <thread>

namespace {

constexpr int Workstations = 8;
constexpr int Seconds = 15;
constexpr int Lines = 5;
constexpr TQuantity LineCount = 15 * QuantityScale;
// Of the generator's objects, as many production orders as a user ticks at once.
constexpr int TickedCommisions = 20;

struct Counts {
    std::atomic<qint64> Attempts = 0;
    std::atomic<qint64> RefusedWrites = 0; // "the database is busy"
    std::atomic<qint64> RefusedReads = 0;
    std::atomic<qint64> HalfWritten = 0;
    std::atomic<qint64> TwoMoments = 0; // a stock that the warehouse never held
    std::atomic<qint64> Backups = 0;
    std::atomic<qint64> RefusedBackups = 0;
    std::atomic<qint64> Met = 0;
    std::atomic<qint64> Repeated = 0;
};

TDocument DocumentOf(TDocType type, int workstation)
{
    TDocument document{.DocType = type, .StockId = StockOf(TStockType::HAN), .AgentId = FirstContractorId};
    for (int line = 0; line < Lines; ++line)
        document.Lines.push_back(LineOf(1 + workstation * Lines + line, LineCount, 40 * MoneyScale));
    return document;
}

// Receives and issues the same goods in turn, each until it is registered, so that its stock never runs short.
void Write(int workstation, Counts& counts, const std::atomic<bool>& done)
{
    const TDocument receipt = DocumentOf(TDocType::PZ, workstation);
    const TDocument issue = DocumentOf(TDocType::WZ, workstation);
    for (bool receiving = true; !done;) {
        ++counts.Attempts;
        const Result<RegisteredDocument> result = receiving ? RegisterPZ(receipt) : RegisterWZ(issue);
        if (result)
            receiving = !receiving;
        else if (result.error().startsWith(DatabaseBusyText.section(" - ", 0, 0)))
            ++counts.RefusedWrites;
        else
            throw Error(result.error());
    }
}

// The lines of the newest issues of the run, as the sales invoice window reads them: each must be whole.
void ReadAsTheInvoice(TId firstIssue, Counts& counts)
{
    const TDatabaseIdArray issues = SelectAll<TId>(
        "select Id from document where DocType=%d and Id>=%d order by Id desc limit 3", TDocType::WZ, firstIssue);
    std::map<TId, TQuantity> kept;
    for (const SourceLine& line : LoadOrderFlowList({.DocumentIds = issues, .BuyerId = FirstContractorId}))
        kept[line.DocumentId] += line.Count;
    for (const TId issue : issues)
        counts.HalfWritten += kept[issue] != Lines * LineCount;
}

void ReadAsTheGenerator()
{
    GeneratorObjects objects = LoadGeneratorObjects({});
    int ticked = 0;
    for (TDestRecord& line : objects.Lines) {
        const TGroupRecord& object = objects.Objects[line.Object];
        line.Selected = object.Kind == TGeneratorObjectKind::Commision && ticked < TickedCommisions;
        ticked += line.Selected;
    }
    OrThrow(ComputeGeneratorNeeds(objects, {}, {}));
}

std::map<TId, TQuantity> StockOfItems()
{
    std::map<TId, TQuantity> counts;
    for (const TStockStateItem& state : LoadStockStates({.StockId = StockOf(TStockType::HAN)}))
        counts[state.Id] = state.Count;
    return counts;
}

// Each writer's goods are in the warehouse as they were before the run, or with one receipt more.
void ReadAsTheStockState(const std::map<TId, TQuantity>& before, Counts& counts)
{
    std::map<TId, TQuantity> now = StockOfItems();
    for (int item = 1; item <= Workstations / 2 * Lines; ++item) {
        const TQuantity added = now[item] - (before.contains(item) ? before.at(item) : 0);
        counts.TwoMoments += added != 0 && added != LineCount;
    }
}

void ReadAsTheHeavyWindows()
{
    LoadJournalDocuments({.StockId = StockOf(TStockType::HAN)});
    LoadSettlements({.Which = TSettledInvoice::Purchase, .ValutId = GetBaseValutId()});
}

// A backup every few seconds, which neither readers nor writers may make refuse.
void Back(Counts& counts, const std::atomic<bool>& done)
{
    while (!done) {
        QBuffer backup;
        backup.open(QIODevice::WriteOnly);
        ++counts.Backups;
        try {
            WriteBackup(backup);
        } catch (const Error&) {
            ++counts.RefusedBackups;
        }
        for (int tenth = 0; tenth < 30 && !done; ++tenth)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void Read(int workstation, TId firstIssue, const std::map<TId, TQuantity>& stock, Counts& counts,
          const std::atomic<bool>& done)
{
    while (!done) {
        ++counts.Attempts;
        try {
            switch (workstation % 4) {
            case 0:
                ReadAsTheGenerator();
                break;
            case 1:
                ReadAsTheInvoice(firstIssue, counts);
                break;
            case 2:
                ReadAsTheStockState(stock, counts);
                break;
            default:
                ReadAsTheHeavyWindows();
            }
        } catch (const EQuery& error) {
            if (error.Number != DeadlockError && error.Number != LockWaitTimeoutError)
                throw;
            ++counts.RefusedReads;
        }
    }
}

} // namespace

void MeasureReadersBesideWriters()
{
    const QString database = Engine().Database();
    const TId firstIssue = SelectValue("select max(Id)+1 from document");
    const std::map<TId, TQuantity> stock = StockOfItems();
    Counts counts;
    std::atomic<bool> done = false;
    {
        std::vector<std::jthread> threads;
        for (int workstation = 0; workstation <= Workstations; ++workstation) {
            threads.emplace_back([&, workstation] {
                ConnectTo(database);
                const auto count = qScopeGuard([&] {
                    counts.Met += Engine().BusyRefusals();
                    counts.Repeated += Engine().BusyRepeats();
                });
                try {
                    if (workstation == Workstations)
                        Back(counts, done);
                    else if (workstation < Workstations / 2)
                        Write(workstation, counts, done);
                    else
                        Read(workstation, firstIssue, stock, counts, done);
                } catch (const std::exception& error) {
                    std::fprintf(stderr, "%s\n", error.what());
                    std::abort();
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::seconds(Seconds));
        done = true;
    }
    const QString name = QString("readers_beside_writers_%1_").arg(Workstations);
    PrintFigure(name + "attempts", counts.Attempts, qPrintable(QString("in %1 s").arg(Seconds)));
    PrintFigure(name + "busy_refusals", counts.RefusedWrites + counts.RefusedReads,
                qPrintable(QString("(%1 writes, %2 reads)").arg(counts.RefusedWrites).arg(counts.RefusedReads)));
    PrintFigure(name + "deadlocks_met", counts.Met, "(and lock waits)");
    PrintFigure(name + "deadlocks_repeated", counts.Repeated, "");
    PrintFigure(name + "half_written_reads", counts.HalfWritten, "");
    PrintFigure(name + "reads_of_two_moments", counts.TwoMoments, "(stock states)");
    PrintFigure(name + "backups_refused", counts.RefusedBackups, qPrintable(QString("of %1").arg(counts.Backups)));
}
