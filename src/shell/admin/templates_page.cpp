#include "shell/admin/templates_page.h"

#include "core/code_page.h"
#include "core/export_file.h"
#include "core/result.h"
#include "shell/admin/template_editor.h"
#include "ui/attached_files/attached_files.h"
#include "ui/attached_files/path_template.h"
#include "ui/browse_dialog.h"
#include "ui/edits/edits.h"
#include "ui/file_dialog.h"
#include "ui/layout.h"
#include "ui/settings.h"

#include <QApplication>
#include <QDir>

#include <map>

namespace {

constexpr FileKind IniFile{"ini", "Pliki ini"};
const QString FileNameKey = "FileName";

struct TemplateKind {
    TShortcutGroup Kind;
    QString Caption;
    QString Recommended; // below the chosen folder
};

const TemplateKind TemplateKinds[] = {
    {TShortcutGroup::Item, "&Indeksy", "%ind.sy%/"},
    {TShortcutGroup::TechnologyCard, "Karty &technologiczne", "%kt.sy%/"},
    {TShortcutGroup::ProductionOrder, "Karty &zleceniowe", "%zl.ind.sy%/"},
    {TShortcutGroup::Contractor, "&Kontrahenci", "%agt.id%/"},
    {TShortcutGroup::CustomerOrder, "Zamówienia od &odbiorców", "%com.rcv.id%/"},
    {TShortcutGroup::SupplierOrder, "Zamówienia do &dostawców", "%com.spl.id%/"},
    {TShortcutGroup::Document, "Dok&umenty", "%doc.sy%/%doc.id%/"},
};

QString ValueIn(const QStringList& lines, const QString& name)
{
    for (const QString& line : lines) {
        if (line.startsWith(name + '=', Qt::CaseInsensitive))
            return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

class TemplatesPage : public QWidget {
public:
    TemplatesPage()
    {
        std::vector<FormItems> rows;
        for (const TemplateKind& row : TemplateKinds)
            rows.push_back({row.Caption, NewEdit(row.Kind)});
        FillWidget(
            this,
            Column{
                Grid(rows),
                Row{new Command(this, {.Name = "BtnDefault",
                                       .Caption = "Domyślne",
                                       .Icon = Icon::Folder,
                                       .Hint = "Konfiguracja rekomendowana",
                                       .Run = [this] { SetRecommended(); }}),
                    Stretch{},
                    new Command(
                        this,
                        {.Name = "BtnSave", .Caption = "Zapisz", .Icon = Icon::Save, .Run = [this] { Export(); }}),
                    new Command(
                        this,
                        {.Name = "BtnLoad", .Caption = "Wczytaj", .Icon = Icon::Open, .Run = [this] { Import(); }})},
                Stretch{},
            });
    }

private:
    TextEdit* NewEdit(TShortcutGroup kind)
    {
        const auto openEditor = [this, kind] {
            m_edits[kind]->SetValue(ExecuteShortcutEditor(kind, m_edits[kind]->Value()));
        };
        auto* edit = new TextEdit(
            'E' + ShortcutKindName(kind) + "Shortcut",
            {.Value = LoadPathTemplate(kind), .MaxLength = LongTextLength, .Button = {openEditor, Icon::Edit}});
        edit->OnChange += [edit, kind] { StorePathTemplate(kind, edit->Value()); };
        return m_edits[kind] = edit;
    }

    QString FirstFolder() const
    {
        for (const auto& [kind, edit] : m_edits) {
            if (!edit->Value().isEmpty())
                return FolderPart(edit->Value().section('%', 0, 0));
        }
        return QApplication::applicationDirPath();
    }

    void SetRecommended()
    {
        const auto folder = BrowseForFolder(TemplateFolderTitle, FirstFolder());
        if (!folder)
            return;
        for (const TemplateKind& row : TemplateKinds)
            m_edits[row.Kind]->SetValue(*folder + QDir::toNativeSeparators(row.Recommended));
    }

    void Export()
    {
        const QString fileName =
            AskFileName(IniFile, "Zapisz skojarzenia do pliku ...", m_stored.Text(FileNameKey, "Shortcut.ini"));
        if (fileName.isEmpty())
            return;
        m_stored.Set(FileNameKey, QFileInfo(fileName).fileName());
        QString text = "[Skojarzenia]\r\n";
        for (const auto& [kind, edit] : m_edits)
            text += ShortcutKindName(kind) + '=' + edit->Value() + "\r\n";
        OrThrow(WriteFileAtomically(fileName, ToCp1250(text)));
    }

    void Import()
    {
        const QString fileName = AskFileName(IniFile, "Wskaż plik z zapisanymi skojarzeniami ...");
        if (fileName.isEmpty())
            return;
        const QStringList lines = FromCp1250(ReadWholeFile(fileName)).split('\n');
        for (const auto& [kind, edit] : m_edits)
            edit->SetValue(ValueIn(lines, ShortcutKindName(kind)));
    }

    Settings m_stored{"TAFirmData"};
    std::map<TShortcutGroup, TextEdit*> m_edits;
};

} // namespace

QWidget* NewTemplatesPage()
{
    return new TemplatesPage;
}
