// One step of ./bench, in a process of its own so that its peak memory is its own: bench DATABASE STEP [ARGUMENT
// [RUNS]]
#include "core/allocator.h"
#include "history.h"
#include "measure.h"

#include "core/result.h"
#include "core/session.h"
#include "ui/application.h"

#include <QTemporaryFile>

#include <cstdio>

namespace {

// A restore of the large history takes most of a minute, so its median is of the fewest runs that the figures allow.
constexpr int BackupRuns = 20;

void RunStep(const QString& step, const QString& argument, int runs)
{
    if (step == "fill") {
        FillHistory(argument == "large" ? LargeHistory : SmallHistory);
    } else if (step == "ledger") {
        MeasureRegistrationAndFloors();
        MeasureRoundTrips();
        MeasureThroughput();
    } else if (step == "ledger-large") {
        MeasureRegistration("_large_ms");
        MeasureFastProduction();
    } else if (step == "windows") {
        MeasureWindows(argument);
    } else if (step == "busy") {
        MeasureReadersBesideWriters();
    } else if (step == "generator") {
        MeasureTotalGenerator();
    } else if (step == "backup") {
        MeasureBackup(argument, runs);
    } else if (step == "restore") {
        MeasureRestore(argument, runs);
    } else {
        throw Error("unknown step " + step);
    }
}

} // namespace

int main(int argc, char** argv)
{
    KeepLargeBlocksForReuse();
    // The screen of the smallest workstation, which the full-screen terminals need at least.
    QTemporaryFile screen;
    screen.open();
    screen.write(R"({"screens": [{"name": "bench", "width": 1366, "height": 768, "logicalDpi": 96,
        "logicalBaseDpi": 96, "dpr": 1}]})");
    screen.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    const Application application(argc, argv);
    const QStringList arguments = Application::arguments();
    CurrentUserId = AdministratorId;
    try {
        ConnectTo(arguments.value(1));
        const int runs = arguments.size() > 4 ? arguments[4].toInt() : BackupRuns;
        if (runs < 1)
            throw Error("the number of runs must be a positive number");
        RunStep(arguments.value(2), arguments.value(3), runs);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
