#include "shell/database/version_check.h"

#include "core/numbers.h"
#include "core/session.h"
#include "data/schema/seed.h"
#include "data/schema/table_swap.h"
#include "data/schema/upgrade.h"
#include "shell/database/database_creator.h"
#include "shell/database/long_operation.h"
#include "ui/message_dialog.h"

namespace {

// Shows the cause of a failure under the given text.
bool RunOrReport(const QString& caption, const QString& failureText,
                 const std::function<void(const SchemaProgress&)>& work)
{
    try {
        RunLongOperation(caption, work);
        return true;
    } catch (const std::exception& error) {
        ShowError(failureText + "\n\n" + ErrorText(error));
        return false;
    }
}

VersionVerdict OfferCreation()
{
    TADatabaseCreator dialog;
    if (!dialog.ShowModal())
        return VersionVerdict::Refused;
    const auto create = [&](const SchemaProgress& progress) {
        CreateDatabase(dialog.AdminName(), dialog.Password(), progress);
    };
    if (!RunOrReport(dialog.windowTitle(), "Zakładanie bazy danych nie powiodło się, skontaktuj się z autorami.",
                     create))
        return VersionVerdict::CreationFailed;
    CurrentUserName = dialog.AdminName();
    return VersionVerdict::Created;
}

bool AcceptsOrUpgrades(qint64 version)
{
    if (version == ProgramVersion)
        return true;
    if (IsUpgradeVersion(version)) {
        return RunOrReport("Modyfikacja struktury bazy ...",
                           "Modyfikacja struktury bazy danych nie powiodła się, skontaktuj się z autorami.",
                           RunUpgradeSteps);
    }
    if (version > ProgramVersion) {
        ShowInfo("Wersja programu (" + VersionToText(ProgramVersion) + ") jest starsza niż bazy danych (" +
                 VersionToText(version) + ")." + InstallNewVersionText);
    } else {
        ShowError(UnknownVersionText(version));
    }
    return false;
}

} // namespace

VersionVerdict CheckDatabaseVersion()
{
    VersionVerdict verdict = VersionVerdict::Refused;
    RunGuarded([&] {
        DropLeftoverTables();
        const std::optional<qint64> version = ReadDatabaseVersion();
        if (!version)
            verdict = OfferCreation();
        else if (AcceptsOrUpgrades(*version))
            verdict = VersionVerdict::Accepted;
    });
    return verdict;
}
