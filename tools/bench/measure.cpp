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

void MeasureBackup(const QString& fileName, int runs)
{
    const auto restore = [&] {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw Error(file.errorString());
        RestoreBackup(CheckBackup(file));
    };
    PrintFigure("backup_s", MedianSeconds(runs, [&] { WriteBackup(fileName); }), "s");
    PrintFigure("restore_s", MedianSeconds(runs, restore), "s");
    PrintFigure("backup_peak_mb", PeakMegabytes(), "MB");
}
