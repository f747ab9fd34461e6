#include "measure.h"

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

void MeasureBackup(const QString& fileName)
{
    PrintFigure("backup_s", Milliseconds([&] { WriteBackup(fileName); }) / 1000, "s");
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    PrintFigure("restore_s", Milliseconds([&] { RestoreBackup(CheckBackup(file)); }) / 1000, "s");
    PrintFigure("backup_peak_mb", PeakMegabytes(), "MB");
}
