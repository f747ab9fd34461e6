#include "shell/start_up/login_shortcut.h"

#include "core/file_write.h"
#include "core/session.h"
#include "data/admin/users.h"
#include "shell/start_up/terminal_start.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/edits/text_edit.h"
#include "ui/file_dialog.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

constexpr FileKind ShortcutFile{"desktop", "Sktót"};

QString EntryValue(QString text)
{
    return text.replace('\\', "\\\\").replace('\n', "\\n");
}

QString QuotedProgram(QString path)
{
    return '"' + path.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)").replace('%', "%%") + '"';
}

// The file holds the database password, so it is its owner's alone before anything is written into it.
Result<> WriteDesktopEntry(const QString& fileName, const QString& title, const QString& argument)
{
    const QByteArray entry =
        QString("[Desktop Entry]\nType=Application\nName=Varnel - %1\nExec=%2 %3\nPath=%4\nIcon=computer\n")
            .arg(title, EntryValue(QuotedProgram(QApplication::applicationFilePath())), argument,
                 EntryValue(QApplication::applicationDirPath()))
            .toUtf8();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
        file.write(entry) != entry.size() || !file.commit())
        return Refuse(FileWriteRefusal(fileName, file.error()));
    return {};
}

class TALoginShortcut : public Window {
public:
    TALoginShortcut() : Window("TALoginShortcut", "Generator skrótu logującego ...", {420, 240})
    {
        auto* warning = new TLabel(
            "Warning",
            "Uwaga!\n"
            "Utworzenie skrótu logującego zmniejsza bezpieczeństwo danych znajdujących się w bazie danych.\n"
            "Każdy kto uruchomi stworzony skrót dostanie możliwość ingerencji w dane bez podania hasła dostępu.",
            LabelStyle::Notice);
        SetTextColor(warning, ErrorColor);
        Command* save =
            AddCommand({.Name = "BtnOk", .Caption = "Zapisz", .Key = Qt::Key_Return, .Icon = Icon::Save, .Run = [this] {
                            Save();
                        }});
        SetLayout(Column{
            warning,
            Captioned("&Hasło administratora", EPasswd),
            Captioned("&Dostęp do", EKind),
            Buttons{Stretch{}, save, AddCancelCommand()},
        });
    }

private:
    Result<> CheckPermission() const
    {
        if (!CheckAdminPassword(EPasswd->Value().trimmed()))
            return Refuse("Niepoprawne hasło");
        if (CurrentUserId <= AdministratorId)
            return Refuse("Skrót logujący dla Administratora jest zabroniony z uwagi na bezpieczeństwo danych");
        return {};
    }

    void Save()
    {
        const QString fileName = AskFileName(ShortcutFile, "Zapisz skrót jako ...", EKind->currentText());
        if (fileName.isEmpty())
            return;
        if (!CheckResult(CheckPermission()))
            return reject();
        const Result<> written =
            MakeShortcutArgument(static_cast<TerminalMode>(EKind->Value() + 1)).and_then([&](const QString& argument) {
                return WriteDesktopEntry(fileName, EKind->currentText(), argument);
            });
        if (!written)
            return ShowError("Utworzenie skrótu nie powiodło się\n\n" + written.error());
        accept();
    }

    TextEdit* EPasswd = new TextEdit("EPasswd", {.Password = true});
    TComboBox* EKind = new TComboBox("EKind", {"Terminal szybkiej produkcji", "Terminal zmianowy"});
};

} // namespace

void ShowLoginShortcutWindow()
{
    RunModal<TALoginShortcut>();
}
