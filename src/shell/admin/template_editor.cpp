#include "shell/admin/template_editor.h"

#include "ui/attached_files/path_template.h"
#include "ui/browse_dialog.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_view.h"
#include "ui/open_window.h"

namespace {

QString MacroLine(const TShortcutInfo& macro)
{
    return MacroOf(macro.Token) + " - " + macro.Description;
}

class TAShortcutEditor : public Window {
public:
    TAShortcutEditor(TShortcutGroup kind, const QString& text)
        : Window("TAShortcutEditor", "Edycja szablonu dla plików obcych ...", {520, 260})
    {
        std::vector<TShortcutInfo> macros(ShortcutInfoTable.begin(), ShortcutInfoTable.end());
        std::erase_if(macros, [kind](const TShortcutInfo& macro) { return macro.Group != kind; });
        VMacros->SetRows(std::move(macros));
        ETemplate->SetValue(text);
        SetLayout(Column{
            Captioned("&Szablon plików obcych", ETemplate),
            Captioned("&Makra", VMacros),
            Buttons{BtnInsert, Stretch{}, AddAcceptCommand(), AddCancelCommand()},
        });
        SetFirstSize({560, 280});
        VMacros->OnActivate += [this] { BtnInsert->Execute(); };
    }

    TextEdit* ETemplate =
        new TextEdit("ETemplate", {.MaxLength = LongTextLength, .Button = {[this] { ChooseFolder(); }, Icon::Folder}});

private:
    void SetAroundCaret(const QString& before, const QString& after)
    {
        ETemplate->SetValue(before + after);
        ETemplate->setFocus(Qt::OtherFocusReason);
        ETemplate->setCursorPosition(int(before.size()));
    }

    void InsertMacro()
    {
        const QString text = ETemplate->text();
        const int caret = ETemplate->cursorPosition();
        SetAroundCaret(text.left(caret) + MacroOf(VMacros->Focused()->Token), text.mid(caret));
    }

    void ChooseFolder()
    {
        if (const auto folder = BrowseForFolder(TemplateFolderTitle, FolderPart(ETemplate->Value())))
            SetAroundCaret(*folder, FilePart(ETemplate->Value()));
    }

    ListView<TShortcutInfo>* VMacros = new ListView<TShortcutInfo>(
        "VMacros", {Col::Text({}, MacroLine)}, {.SortColumn = Unsorted, .Sortable = false, .Header = false});
    Command* BtnInsert = AddCommand({.Name = "BtnInsert",
                                     .Caption = "&Wstaw",
                                     .Icon = Icon::Insert,
                                     .Hint = "Wstaw makro do szablonu",
                                     .Enabled = [this] { return VMacros->HasFocusedRow(); },
                                     .Run = [this] { InsertMacro(); }});
};

} // namespace

QString ExecuteShortcutEditor(TShortcutGroup kind, const QString& text)
{
    const auto editor = RunModal<TAShortcutEditor>(kind, text);
    return editor ? editor->ETemplate->Value() : text;
}
