#include "history.h"
#include "measure.h"

#include "core/sql/sql.h"
#include "core/sql/text_limits.h"
#include "data/production/fast_production.h"
#include "support/database.h"
#include "support/ledger.h"
#include "support/master_data.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <thread>

namespace {

constexpr int Samples = 41;
constexpr int Lines = 20;

// On the history's lots of 10, an issue of 15 spans two.
TDocument DocumentOf(TDocType type, TId firstItemId, int lines = Lines)
{
    TDocument document{.DocType = type, .StockId = StockOf(TStockType::HAN), .AgentId = FirstContractorId};
    for (int line = 0; line < lines; ++line)
        document.Lines.push_back(LineOf(firstItemId + line, 15 * QuantityScale, 40 * MoneyScale));
    return document;
}

double MedianRegistration(TDocType type, RegisterFunction registerDocument)
{
    std::vector<double> samples;
    for (int sample = 0; sample < Samples; ++sample) {
        const TDocument document = DocumentOf(type, 1 + sample * Lines);
        samples.push_back(Milliseconds([&] { OrThrow(registerDocument(document)); }));
    }
    return Median(samples);
}

// The writes of a registration sent again, in the same order, to a copy of the database taken before the first: the
// least that the server can do for the rows that the registration writes, in one plain transaction with the same
// durable commit, the writes in one round trip, and no locks, checks, reads or client work.
class Floor {
public:
    explicit Floor(const QString& database) : m_database(database + "_floor")
    {
        // A run cut short leaves its copy behind; this run's copy must be taken afresh.
        Execute("drop database if exists %s", Sql::Trusted(m_database));
        Execute("create database %s", Sql::Trusted(m_database));
        for (const QString& table : SelectAll<QString>("show tables")) {
            const Sql copy = Sql("%s.%s", Sql::Trusted(m_database), Sql::Trusted(table));
            Execute("create table %s like %s", copy, Sql::Trusted(table));
            Execute("insert into %s select * from %s", copy, Sql::Trusted(table));
        }
        OrThrow(m_engine.Connect(Engine().Parameters()));
        m_engine.SelectDatabase(m_database);
    }

    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    ~Floor() { Execute("drop database %s", Sql::Trusted(m_database)); }

    // Registers the document and returns its milliseconds; its writes are kept for the floor.
    double Register(const std::function<void()>& registration)
    {
        static const QRegularExpression write("^(insert|replace|update|delete) ");
        m_writes.clear();
        Engine().BeforeStatement = [this](const Sql& statement) {
            if (write.match(QString::fromLatin1(statement.Bytes().left(8))).hasMatch())
                m_writes.push_back(statement);
        };
        const auto stopRecording = qScopeGuard([] { Engine().BeforeStatement = nullptr; });
        return Milliseconds(registration);
    }

    // The milliseconds of the last registration's writes on the copy.
    double Replay()
    {
        return Milliseconds([this] {
            m_engine.Execute(Sql("start transaction"));
            GatheredWrites writes(m_engine);
            for (const Sql& statement : m_writes)
                m_engine.Execute(statement);
            writes.Send();
            m_engine.Execute(Sql("commit"));
        });
    }

private:
    QString m_database;
    TMySqlEngine m_engine;
    std::vector<Sql> m_writes;
};

std::vector<double> Ratios(const std::vector<double>& numerators, const std::vector<double>& denominators)
{
    std::vector<double> ratios;
    for (size_t sample = 0; sample < numerators.size(); ++sample)
        ratios.push_back(numerators[sample] / denominators[sample]);
    return ratios;
}

// One run: the workstations share 400 documents, a receipt and an issue in turn each.
double DocumentsPerSecond(int workstations)
{
    constexpr int Documents = 400;
    const QString database = Engine().Database();
    const double milliseconds = Milliseconds([&] {
        std::vector<std::jthread> threads;
        for (int workstation = 0; workstation < workstations; ++workstation) {
            threads.emplace_back([&, workstation] {
                ConnectTo(database);
                TDocument receipt = DocumentOf(TDocType::PZ, 1 + workstation * Lines);
                TDocument issue = DocumentOf(TDocType::WZ, 1 + workstation * Lines);
                for (int done = 0; done < Documents / workstations; done += 2) {
                    OrThrow(RegisterPZ(receipt));
                    OrThrow(RegisterWZ(issue));
                }
            });
        }
    });
    return Documents * 1000 / milliseconds;
}

} // namespace

void MeasureRegistration(const QString& nameSuffix)
{
    PrintFigure("receipt" + nameSuffix, MedianRegistration(TDocType::PZ, RegisterPZ), "ms");
    PrintFigure("issue" + nameSuffix, MedianRegistration(TDocType::WZ, RegisterWZ), "ms");
}

// Receipts and issues in turn, each followed by its own floor, so that a burst of outside load falls on all four
// alike.
void MeasureRegistrationAndFloors()
{
    Floor floor(Engine().Database());
    std::vector<double> receipts, receiptFloors, issues, issueFloors;
    for (int sample = 0; sample < Samples; ++sample) {
        const TDocument receipt = DocumentOf(TDocType::PZ, 1 + sample * Lines);
        receipts.push_back(floor.Register([&] { OrThrow(RegisterPZ(receipt)); }));
        receiptFloors.push_back(floor.Replay());
        const TDocument issue = DocumentOf(TDocType::WZ, 1 + sample * Lines);
        issues.push_back(floor.Register([&] { OrThrow(RegisterWZ(issue)); }));
        issueFloors.push_back(floor.Replay());
    }
    PrintFigure("receipt_ms", Median(receipts), "ms");
    PrintFigure("receipt_floor_ms", Median(receiptFloors), "ms");
    PrintFigure("receipt_over_floor", Median(Ratios(receipts, receiptFloors)), "x");
    PrintFigure("issue_ms", Median(issues), "ms");
    PrintFigure("issue_floor_ms", Median(issueFloors), "ms");
    PrintFigure("issue_over_floor", Median(Ratios(issues, issueFloors)), "x");
}

// One frame of each of the first orders of the history, with the card's five materials issued: the order's documents
// are read under the lock beside a million lines of others.
void MeasureFastProduction()
{
    std::vector<double> samples;
    for (int sample = 0; sample < Samples; ++sample) {
        const TId order = sample + 1;
        const TId product = SelectValue("select VocabularyId from commision where Id=%d", order);
        samples.push_back(Milliseconds([&] {
            OrThrow(RegisterFastCommision({.CommisionId = order, .ItemId = product, .Quantity = QuantityScale}));
        }));
    }
    PrintFigure("fast_production_large_ms", Median(samples), "ms");
}

// The check of text lengths that every statement of a registration passes before it is sent.
double TextCheckMicroseconds(const std::vector<QByteArray>& statements)
{
    constexpr int Rounds = 1000;
    std::vector<double> samples;
    for (int sample = 0; sample < Samples; ++sample) {
        samples.push_back(Milliseconds([&] {
            for (int round = 0; round < Rounds; ++round) {
                for (const QByteArray& statement : statements)
                    CheckTextLimits(statement);
            }
        }));
    }
    return Median(samples) * 1000 / Rounds;
}

// Every message to the server, the transaction's and the locks' own among them, for documents of 20 and 200 lines.
void MeasureRoundTrips()
{
    TId firstItem = 1 + Samples * Lines;
    for (const int lines : {20, 200}) {
        struct Measured {
            const char* Name;
            TDocType Type;
            RegisterFunction Register;
        };
        for (const Measured& measured :
             {Measured{"receipt", TDocType::PZ, RegisterPZ}, Measured{"issue", TDocType::WZ, RegisterWZ}}) {
            // Made first: finding its warehouse is the bench's read, not the registration's.
            const TDocument document = DocumentOf(measured.Type, firstItem, lines);
            const qint64 before = Engine().RoundTrips();
            OrThrow(measured.Register(document));
            PrintFigure(QString("%1_round_trips_%2").arg(measured.Name).arg(lines),
                        static_cast<double>(Engine().RoundTrips() - before), "round trips");
        }
        firstItem += lines;
    }
    std::vector<QByteArray> statements;
    Engine().BeforeStatement = [&](const Sql& statement) { statements.push_back(statement.Bytes()); };
    const auto stopRecording = qScopeGuard([] { Engine().BeforeStatement = nullptr; });
    OrThrow(RegisterPZ(DocumentOf(TDocType::PZ, firstItem)));
    PrintFigure("text_check_20_us", TextCheckMicroseconds(statements), "us");
}

void MeasureThroughput()
{
    constexpr int Runs = 21;
    for (const int workstations : {1, 8}) {
        std::vector<double> samples;
        for (int run = 0; run < Runs; ++run)
            samples.push_back(DocumentsPerSecond(workstations));
        PrintFigure(QString("documents_per_s_%1").arg(workstations), Median(samples), "1/s");
    }
}
