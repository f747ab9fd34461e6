#include "data/schema/upgrade.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/schema/schema.h"
#include "data/schema/structure_lock.h"
#include "data/schema/table_swap.h"
#include "data/schema/upgrade_steps.h"

#include <algorithm>

namespace {

void InTransaction(const std::function<void()>& work)
{
    OrThrow(LockedWrite("", [&]() -> Result<> {
        work();
        return {};
    }));
}

// The table exists only while an upgrade is unfinished.
qint64 FirstStepToRun(qint64 version)
{
    const auto steps = UpgradeSteps();
    const qint64 first = std::ranges::find(steps, version, &UpgradeStep::Version) - steps.begin();
    const Sql table = Sql::Trusted(UpgradeProgressTable);
    Execute("create table if not exists %s (Version bigint primary key, NextStep int not null) engine=InnoDB", table);
    Execute("insert ignore into %s set Version=%d, NextStep=%d", table, version, first);
    return SelectValue("select NextStep from %s where Version=%d", table, version);
}

// No step may run twice, so it and the record of it have to happen together. A change of structure commits on its
// own; sent as one block, both run to the end even if the workstation dies.
void RunStep(const UpgradeStep& step, const Sql& record)
{
    if (step.Proc) {
        InTransaction([&] {
            step.Proc();
            Execute(record);
        });
        return;
    }
    const bool creates = std::string_view(step.Statement).starts_with("create table");
    Execute("begin not atomic %s%s; %s; end", Sql::Trusted(step.Statement), SqlIf(creates, Sql(TableCharacterSet)),
            record);
}

} // namespace

std::optional<qint64> ReadDatabaseVersion()
{
    constexpr int Attempts = 5;
    for (int attempt = 1;; ++attempt) {
        try {
            return GetStateValue(StateKeys::Version);
        } catch (const EQuery& error) {
            if (error.Number == NoSuchTableError)
                return std::nullopt;
            if (attempt == Attempts)
                throw;
        }
    }
}

bool IsUpgradeVersion(qint64 version)
{
    return std::ranges::count(UpgradeSteps(), version, &UpgradeStep::Version) > 0;
}

void RunUpgradeSteps(const SchemaProgress& progress)
{
    const StructureLock lock;
    UndoInterruptedSwap();
    const qint64 version = ReadDatabaseVersion().value_or(0);
    if (version == ProgramVersion)
        return;
    if (!IsUpgradeVersion(version))
        throw Error(UnknownVersionText(version));

    const auto steps = UpgradeSteps();
    const qint64 first = FirstStepToRun(version);
    for (qint64 step = first; step < std::ssize(steps); ++step) {
        progress(step - first, std::ssize(steps) - first);
        RunStep(steps[step], Sql("update %s set NextStep=%d where Version=%d", Sql::Trusted(UpgradeProgressTable),
                                 step + 1, version));
    }
    AddMissingIndexes();
    ResetStateChecksum(ProgramVersion);
    Engine().CleanUp(Sql("drop table %s", Sql::Trusted(UpgradeProgressTable)));
}

void RunUpgradeProcedures(qint64 version)
{
    InTransaction([&] {
        for (const UpgradeStep& step : UpgradeSteps()) {
            if (step.Version >= version && step.Proc)
                step.Proc();
        }
        ResetStateChecksum(ProgramVersion);
    });
}

QString UnknownVersionText(qint64 version)
{
    return "Nieznana wersja (" + VersionToText(version) + ") bazy danych.";
}
