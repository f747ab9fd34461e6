#include "measure.h"

#include "core/result.h"
#include "core/sql/sql.h"
#include "data/schema/backup.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <sys/resource.h>

void ConnectTo(const QString& database)
{
    SqlEngine = std::make_unique<TMySqlEngine>();
    OrThrow(SqlEngine->Connect({.Host = "localhost", .User = "root"}));
    SqlEngine->SelectDatabase(database);
}

void PrintFigure(const QString& name, double value, const char* unit)
{
    std::printf("%s %10.2f %s\n", qUtf8Printable(name.leftJustified(64)), value, unit);
    std::fflush(stdout);
}

double Milliseconds(const std::function<void()>& action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double MedianSeconds(int runs, const std::function<void()>& action)
{
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run)
        samples.push_back(Milliseconds(action) / 1000);
    return Median(samples);
}

namespace {

// Restores the file once. The restore reports its bytes and then each of its checks, so the calls after the last byte
// time the checks: the first of them includes the check of the state.
void RestoreOnce(const QString& fileName, std::vector<std::vector<double>>& checkSeconds)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(file.errorString());
    const SoundBackup backup = CheckBackup(file);
    QElapsedTimer clock;
    clock.start();
    std::vector<std::pair<qint64, double>> calls;
    RestoreBackup(backup, [&](qint64, qint64 total) { calls.emplace_back(total, clock.nsecsElapsed() / 1e9); });
    const auto firstCheck =
        std::ranges::find_if(calls, [&](const auto& call) { return call.first == calls.back().first; });
    if (firstCheck == calls.begin())
        return;
    checkSeconds.resize(calls.end() - firstCheck);
    for (auto call = firstCheck; call != calls.end(); ++call)
        checkSeconds[call - firstCheck].push_back(call->second - std::prev(call)->second);
}

} // namespace

void MeasureRestore(const QString& fileName, int runs)
{
    std::vector<std::vector<double>> checkSeconds;
    PrintFigure("restore_s", MedianSeconds(runs, [&] { RestoreOnce(fileName, checkSeconds); }), "s");
    double checks = 0;
    for (std::size_t check = 0; check < checkSeconds.size(); ++check) {
        checks += Median(checkSeconds[check]);
        PrintFigure(QString("restore_check_%1_s").arg(check + 1, 2, 10, QChar('0')), Median(checkSeconds[check]), "s");
    }
    PrintFigure("restore_checks_s", checks, "s");
}

void MeasureBackup(const QString& fileName, int runs)
{
    PrintFigure("backup_s", MedianSeconds(runs, [&] { WriteBackup(fileName); }), "s");
    MeasureRestore(fileName, runs);
    PrintFigure("backup_peak_mb", PeakMegabytes(), "MB");
}
