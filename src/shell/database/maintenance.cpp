#include "shell/database/maintenance.h"

#include "core/dates.h"
#include "data/schema/backup.h"
#include "data/schema/service_script.h"
#include "shell/database/long_operation.h"
#include "shell/database/version_check.h"
#include "ui/file_dialog.h"
#include "ui/message_dialog.h"
#include "ui/rights_gate.h"
#include "ui/window.h"

#include <QFile>

namespace {

constexpr FileKind BackupFile{"zap", "Kopia zapasowa"};
constexpr FileKind ServiceFile{"sqs", "Plik serwisowy"};

bool RestoreFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ReadFailure(file);
    std::optional<SoundBackup> backup;
    try {
        RunLongOperation("Sprawdzanie kopii zapasowej ...",
                         [&](const SchemaProgress& progress) { backup.emplace(CheckBackup(file, progress)); });
    } catch (const ENewerBackup& error) {
        throw Error(ErrorText(error) + InstallNewVersionText);
    }
    // A window may save as it closes, which must not land in the restored data.
    if (!CloseSingleWindows())
        return false;
    RunLongOperation("Odtwarzanie bazy ...", [&](const SchemaProgress& progress) { RestoreBackup(*backup, progress); });
    return true;
}

void RunServiceFile(const QString& fileName)
{
    const ServiceScript script = ParseServiceScript(ReadWholeFile(fileName));
    if (script.Statements.empty())
        return;
    const QString purpose = script.Purpose.isEmpty() ? "NIEZNANE" : script.Purpose.join("\r\n");
    if (!AskYesNo("Przeznaczenie pliku:\r\n" + purpose + "\r\n\r\n" +
                  "Uruchomienie pliku dokona nieodwracalnych zmian w bazie.\r\n"
                  "Tylko pliki serwisowe od producenta systemu gwarantują zachowanie integralności bazy danych.\r\n"
                  "\r\nCzy uruchomić ten plik ?"))
        return;
    RunLongOperation("Serwis awaryjny ...",
                     [&](const SchemaProgress& progress) { OrThrow(RunServiceScript(script, progress)); });
}

} // namespace

void ExecuteBackup()
{
    const QString fileName =
        AskFileName(BackupFile, "Nazwa pliku kopii zapasowej ...", "Backup " + Now().toString("yyyy-MM-dd hh_mm"));
    if (fileName.isEmpty())
        return;
    RunGuarded([&] {
        RunLongOperation("Zapis kopii zapasowej ...",
                         [&](const SchemaProgress& progress) { WriteBackup(fileName, progress); });
    });
}

bool ExecuteRestore()
{
    if (!TACheckRights::Check({TRight::AdministratorOnly}))
        return false;
    const QString fileName = AskFileName(BackupFile, "Wskaż plik kopii zapasowej ...");
    bool restored = false;
    if (!fileName.isEmpty())
        RunGuarded([&] { restored = RestoreFile(fileName); });
    return restored;
}

void ExecuteServiceFile()
{
    if (!TACheckRights::Check({TRight::AdministratorOnly}))
        return;
    const QString fileName = AskFileName(ServiceFile, "Wskaż plik serwisowy ...");
    if (!fileName.isEmpty())
        RunGuarded([&] { RunServiceFile(fileName); });
}
