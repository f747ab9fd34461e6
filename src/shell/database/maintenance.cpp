#include "shell/database/maintenance.h"

#include "core/dates.h"
#include "data/schema/backup.h"
#include "data/schema/service_script.h"
#include "shell/database/long_operation.h"
#include "shell/database/version_check.h"
#include "ui/message_dialog.h"
#include "ui/rights_gate.h"
#include "ui/window.h"

#include <QApplication>
#include <QFileDialog>

namespace {

// Each kind remembers the folder last used for it.
struct FileKind {
    const char* Suffix;
    const char* Name;
};

constexpr FileKind BackupFile{"zap", "Kopia zapasowa"};
constexpr FileKind ServiceFile{"sqs", "Plik serwisowy"};

// With a proposed name the file is to be written, without one it must exist. Empty when the user backs out.
QString AskFileName(const FileKind& kind, const QString& title, const QString& proposedName = {})
{
    const Settings folders("Folders");
    QFileDialog dialog(QApplication::activeWindow(), title,
                       folders.Text(kind.Suffix, QApplication::applicationDirPath()),
                       QString("%1 (*.%2);;Wszystkie pliki (*)").arg(kind.Name, kind.Suffix));
    dialog.setDefaultSuffix(kind.Suffix);
    if (proposedName.isEmpty()) {
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.selectFile(proposedName);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString fileName = dialog.selectedFiles().value(0);
    folders.Set(kind.Suffix, QFileInfo(fileName).absolutePath());
    return fileName;
}

Error ReadFailure(const QFile& file)
{
    return Error(QString("Nie można odczytać pliku \"%1\": %2").arg(file.fileName(), file.errorString()));
}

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

ServiceScript ReadServiceFile(const QString& fileName)
{
    QFile file(fileName);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError)
        throw ReadFailure(file);
    return ParseServiceScript(bytes);
}

void RunServiceFile(const QString& fileName)
{
    const ServiceScript script = ReadServiceFile(fileName);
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
