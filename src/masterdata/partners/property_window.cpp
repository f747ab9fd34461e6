#include "masterdata/partners/property_window.h"

#include "masterdata/partners/property_editors.h"
#include "masterdata/partners/property_tree.h"
#include "ui/controls.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/standard_commands.h"

namespace {

class TATagCards : public Window {
public:
    // With `selected` the names can be ticked, and it follows the ticks.
    explicit TATagCards(TTagKind kind = TTagKind::Agent, TDatabaseIdArray* selected = nullptr)
        : Window("TATagCards", "Właściwości obiektów ...", {380, 230}), m_selected(selected),
          VList(new TagTreeView("VList", {.Ticks = selected ? TagTicks::Selection : TagTicks::None, .Counts = true}))
    {
        SetFirstSize({540, 440});
        EKind->SetValue(int(kind));
        SetLayout(Column{
            Row{Captioned("&Zastosowanie dla obiektu:", EKind), Stretch{}},
            Captioned("&Właściwości", VList),
            Buttons{BtnGroup, BtnAdd, BtnEdit, BtnDelete, Stretch{}, BtnOk},
        });
        SetPopupMenu(VList, {BtnGroup, BtnAdd, BtnEdit, BtnDelete, nullptr, MnuRefresh});
        AddCommand({.Name = "MnuEnter", .Key = Qt::Key_Return, .Scope = VList, .Run = [this] { Activate(); }});
        VList->OnActivate += [this] { Activate(); };
        VList->OnTick += [this] { *m_selected = VList->TickedIds(); };
        OnFirstShow += [this] {
            Reload();
            if (const std::vector<int> ticked = VList->TickedIndexes(); !ticked.empty())
                VList->FocusIndex(ticked.front());
            VList->setFocus();
        };
    }

private:
    void Reload(std::optional<TId> focus = {})
    {
        VList->SetTree(LoadTagTree(), TTagKind(EKind->Value()), focus);
        if (m_selected)
            VList->SetTickedIds(*m_selected);
    }

    void Activate() { (m_selected ? BtnOk : BtnEdit)->Execute(); }

    void EditGroup(TId id)
    {
        if (const std::optional<TId> saved = ExecuteTagCardEdit(id))
            Reload(GroupRowId(*saved));
    }

    void EditName(TId groupId, TId id)
    {
        const std::optional<TId> saved = ExecuteTagNameEdit(groupId, id);
        if (!saved)
            return;
        Reload(saved);
        if (!VList->HasFocusedRow())
            VList->FocusId(GroupRowId(groupId));
    }

    void EditFocused()
    {
        const TagRow row = *VList->Focused();
        row.IsName() ? EditName(row.GroupId, row.Id) : EditGroup(row.GroupId);
    }

    void DeleteFocused()
    {
        const TagRow row = *VList->Focused();
        const QString question = "Właściwość użyta dla obiektów %1 raz(y).\r\nCzy na pewno chcesz ją usunąć?";
        if (row.IsName() && row.Count > 0 && !Confirm(question.arg(row.Count)))
            return;
        CheckResult(row.IsName() ? DeleteTagName(row.Id) : DeleteTagCard(row.GroupId));
        Reload(GroupRowId(row.GroupId));
    }

    TDatabaseIdArray* m_selected;
    TagTreeView* VList;
    TComboBox* EKind = new TComboBox("EKind", {"Kontrahent"});
    Predicate m_hasRow = [this] { return VList->HasFocusedRow(); };
    Command* BtnGroup = AddCommand({.Name = "BtnGroup",
                                    .Caption = "Grupa",
                                    .Key = Qt::CTRL | Qt::Key_Insert,
                                    .Icon = Icon::Folder,
                                    .Hint = "Utwórz nową grupę właściwości",
                                    .Run = [this] { EditGroup(0); }});
    Command* BtnAdd = AddCommand(AddRecordCommand(
        m_hasRow, [this] { EditName(VList->Focused()->GroupId, 0); }, "Dodaj nową własciwość w grupie"));
    Command* BtnEdit = AddCommand({.Name = "BtnEdit",
                                   .Caption = "Edytuj",
                                   .Key = Qt::Key_Space,
                                   .Icon = Icon::Edit,
                                   .Scope = VList,
                                   .Enabled = m_hasRow,
                                   .Run = [this] { EditFocused(); }});
    Command* BtnDelete = AddCommand({.Name = "BtnDelete",
                                     .Caption = "Usuń",
                                     .Key = Qt::Key_Delete,
                                     .Icon = Icon::Delete,
                                     .Scope = VList,
                                     .Enabled = m_hasRow,
                                     .Run = [this] { DeleteFocused(); }});
    Command* BtnOk = AddCommand({.Name = "BtnOk",
                                 .Caption = "Akceptuj",
                                 .Key = Qt::Key_Return,
                                 .Icon = Icon::Accept,
                                 .Visible = [this] { return m_selected != nullptr; },
                                 .Run = [this] { accept(); }});
    Command* MnuRefresh = AddCommand(
        {.Name = "MnuRefresh", .Caption = "Odswież", .Key = Qt::Key_F5, .Icon = Icon::Refresh, .Run = [this] {
             Reload();
         }});
};

} // namespace

void ShowTagCards()
{
    ShowSingle<TATagCards>();
}

bool PickTagNames(TTagKind kind, TDatabaseIdArray& nameIds)
{
    return RunModal<TATagCards>(kind, &nameIds) != nullptr;
}
