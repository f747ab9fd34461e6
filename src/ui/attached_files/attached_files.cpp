#include "ui/attached_files/attached_files.h"

#include "core/result.h"
#include "ui/application.h"
#include "ui/attached_files/path_template.h"
#include "ui/message_dialog.h"
#include "ui/settings.h"

#include <QClipboard>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace {

const QString TemplateSection = "TAFirmData";

QString TemplateKey(TShortcutGroup kind)
{
    return 'E' + ShortcutKindName(kind) + "Shortcut_Text";
}

QString Unquoted(QString path)
{
    return path.remove('"');
}

// The folder that the path names, or else the entries that fit its last part.
QStringList FindAttached(const QString& path)
{
    if (QFileInfo(path).isDir())
        return {path};
    const QString folder = FolderPart(path);
    QStringList found;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries, QDir::Name)) {
        if (!name.startsWith('.') && MatchesFileMask(name, FilePart(path)))
            found += folder + name;
    }
    return found;
}

bool Launch(const QStringList& commandLine)
{
    static const QRegularExpression address("^[A-Za-z][A-Za-z0-9+.-]+:");
    if (commandLine.isEmpty())
        return false;
    if (commandLine.front().contains(address))
        return OpenUrl(QUrl(commandLine.front()));
    return QProcess::startDetached(commandLine.front(), commandLine.mid(1));
}

void OpenLocal(const QString& path)
{
    OpenUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

class TAShortcutManager : public QObject {
public:
    TAShortcutManager(QWidget* window, TShortcutGroup kind, std::function<QStringList()> values, QString hint)
        : QObject(window), m_kind(kind), m_values(std::move(values)), m_template(LoadPathTemplate(kind)),
          m_ownHint(std::move(hint))
    {
        BtnShortcut =
            new Command(window, {.Name = "BtnShortcut",
                                 .Caption = "Pliki obce",
                                 .Key = Qt::Key_F12,
                                 .Icon = Icon::Attachment,
                                 .Hint = m_ownHint,
                                 .Enabled = [this] { return m_template.isEmpty() ? bool(ExecuteFirmData) : HasPath(); },
                                 .Run = [this] { Open(); }});
        const auto item = [&](const QString& name, const QString& caption, Icon icon, std::function<void()> run) {
            return new Command(window, {.Name = name,
                                        .Caption = caption,
                                        .Icon = icon,
                                        .Visible = [this] { return HasPath(); },
                                        .Run = std::move(run)});
        };
        BtnShortcut->SetMenu({
            item("MnuCopyPath", "Kopiuj ścieżkę", Icon::Copy, [this] { QApplication::clipboard()->setText(Path()); }),
            item("MnuCopyName", "Kopiuj nazwę", Icon::Copy, [this] { CopyName(); }),
            item("MnuOpenFolder", "Otwórz folder", Icon::Folder, [this] { OpenFolder(); }),
            new Command(window, {.Name = "MnuShortcutSettings",
                                 .Caption = "Ustawienia",
                                 .Icon = Icon::Settings,
                                 .Enabled = [] { return bool(ExecuteFirmData); },
                                 .Run = [this] { EditTemplates(); }}),
        });
        AddRule(window, [this] { ShowPath(); });
    }

    Command* BtnShortcut;

private:
    bool HasPath() const { return !m_template.isEmpty() && !m_values().isEmpty(); }
    PathTemplate Filled() const { return {m_kind, m_template, m_values()}; }
    QString Path() const { return Filled().Path(); }

    void ShowPath()
    {
        QString hint = m_ownHint;
        if (HasPath())
            hint += (hint.isEmpty() ? "" : "\n") + Path();
        if (std::exchange(m_hint, hint) != hint)
            BtnShortcut->SetHint(hint);
    }

    void Open()
    {
        m_template = LoadPathTemplate(m_kind);
        if (!HasPath())
            return EditTemplates();
        const QStringList found = FindAttached(Unquoted(Path()));
        for (const QString& path : found)
            OpenLocal(path);
        if (found.isEmpty() && !Launch(Filled().CommandLine()))
            ShowWarning("Brak skojarzonych plików.");
    }

    void CopyName() const
    {
        const QString name = FilePart(Path());
        QApplication::clipboard()->setText(name.endsWith('.') ? name.chopped(1) : name);
    }

    void OpenFolder() const
    {
        const QString folder = Unquoted(FolderPart(Path()));
        if (!QDir().mkpath(folder))
            throw Error(QString("Nie można utworzyć folderu \"%1\"").arg(folder));
        OpenLocal(folder);
    }

    void EditTemplates()
    {
        if (ExecuteFirmData)
            ExecuteFirmData();
        m_template = LoadPathTemplate(m_kind);
    }

    TShortcutGroup m_kind;
    std::function<QStringList()> m_values;
    QString m_template;
    QString m_ownHint;
    QString m_hint;
};

} // namespace

Command* AddAttachedFiles(QWidget* window, TShortcutGroup kind, std::function<QStringList()> values,
                          const QString& hint)
{
    return (new TAShortcutManager(window, kind, std::move(values), hint))->BtnShortcut;
}

QString ShortcutKindName(TShortcutGroup kind)
{
    static const QStringList names{"Index", "Limit", "Commision", "Agent", "Receiver", "Supplier", "Document"};
    return names.value(int(kind) - int(TShortcutGroup::Item));
}

QString LoadPathTemplate(TShortcutGroup kind)
{
    return Settings(TemplateSection).Text(TemplateKey(kind));
}

void StorePathTemplate(TShortcutGroup kind, const QString& text)
{
    Settings(TemplateSection).Set(TemplateKey(kind), text);
}
