#include "history.h"
#include "measure.h"

#include "core/sql/sql.h"
#include "core/sql/text_limits.h"
#include "data/production/fast_production.h"
#include "support/database.h"
#include "support/ledger.h"
#include "support/master_data.h"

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

Result<> WriteBareReceipt()
{
    const auto twentyRows = [](const Sql& row) { return Sql::Join(std::vector<Sql>(Lines, row), ","); };
    return LockedWrite(LedgerTables(), [&]() -> Result<> {
        const TId id = Insert("insert into document set DocType=1");
        Execute("insert into content (Count,Price) values %s", twentyRows(Sql("(15000,400000)")));
        Execute("insert into flow (DocumentId,Count,Price) values %s", twentyRows(Sql("(%d,15000,400000)", id)));
        Execute("insert into detail (Count) values %s", twentyRows(Sql("(15000)")));
        return {};
    });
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

void MeasureFloor()
{
    std::vector<double> samples;
    for (int sample = 0; sample < Samples; ++sample)
        samples.push_back(Milliseconds([] { OrThrow(WriteBareReceipt()); }));
    PrintFigure("floor_ms", Median(samples), "ms");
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

void MeasureStatements()
{
    for (const int lines : {20, 200}) {
        const TDocument issue = DocumentOf(TDocType::WZ, 1 + Samples * Lines + lines, lines);
        PrintFigure(QString("statements_%1").arg(lines), CountStatements([&] { OrThrow(RegisterWZ(issue)); }),
                    "statements");
    }
    std::vector<QByteArray> statements;
    Engine().BeforeStatement = [&](const Sql& statement) { statements.push_back(statement.Bytes()); };
    const auto stopRecording = qScopeGuard([] { Engine().BeforeStatement = nullptr; });
    OrThrow(RegisterPZ(DocumentOf(TDocType::PZ, 1 + Samples * Lines + 300)));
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
