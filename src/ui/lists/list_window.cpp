#include "ui/lists/list_window.h"

#include "core/texts.h"

#include "ui/message_dialog.h"
#include "ui/rights_gate.h"

#include <QPushButton>
#include <QSet>

#include <algorithm>

namespace {

// Moves the item that projects to `moved` in front of the one that projects to `before`, or to the end without one.
template <class Items, class Value, class Projection>
void MoveBefore(Items& items, const Value& moved, const Value& before, Projection projection)
{
    const auto from = std::ranges::find(items, moved, projection);
    if (from == items.end())
        return;
    const auto item = *from;
    items.erase(from);
    items.insert(std::ranges::find(items, before, projection), item);
}

const QString FocusedIdKey = "Id";
constexpr QSize RoomyList{560, 420};
} // namespace

ListWindowBase::ListWindowBase(const QString& name, const QString& caption, QSize minimumSize,
                               const QString& listCaption, ListViewBase* list, ListActions actions)
    : Window(name, caption, minimumSize), m_list(list), m_actions(std::move(actions)),
      m_listGroup(Captioned(listCaption, list)), m_reload(AddReloadTimer([this] { Reload(); }))
{
    m_listGroup.Widget()->setParent(this);
    SetFirstSize(minimumSize.expandedTo(RoomyList));
    Remember(m_list);
    // Del, Space and Enter need a row: one that is gone, deleted here or elsewhere, leaves the focus to the first.
    if (m_actions.FirstRowTakesOver)
        KeepRowFocused(*m_list);
    AddStandardCommands();
    m_list->OnActivate += [this] { Activate(); };
    // The form waits until the window's own constructor has given all its add-ons.
    OnFirstShow += [this] {
        BuildForm();
        LoadFirst();
    };
    OnClose += [this] {
        if (!m_actions.RemembersFocus)
            return;
        if (m_keepsSelection)
            Stored().Set(FocusedIdKey, IdArrayToText(m_list->SelectedIds()));
        else if (m_list->HasFocusedRow())
            Stored().Set(FocusedIdKey, m_list->FocusedId());
    };
}

void ListWindowBase::AddStandardCommands()
{
    if (m_actions.OffersAdd && (m_actions.Add || m_actions.Edit))
        AddButton({.Name = "BtnAdd",
                   .Caption = m_actions.AddCaption,
                   .Key = Qt::Key_Insert,
                   .Icon = Icon::Add,
                   .Hint = m_actions.AddHint,
                   .MenuCaption = "Dodaj",
                   .Enabled = m_actions.CanAdd,
                   .Run = [this] { ShowSaved(m_actions.Add ? m_actions.Add() : m_actions.Edit(0)); }});
    const auto addDelete = [this] {
        if (m_actions.Delete)
            AddButton({.Name = "BtnDelete",
                       .Caption = "Usuń",
                       .Key = Qt::Key_Delete,
                       .Icon = Icon::Delete,
                       .Scope = m_list,
                       .Enabled = WithRow(m_actions.CanDelete),
                       .Run = [this] { DeleteFocused(); }});
    };
    if (!m_actions.EditBeforeDelete)
        addDelete();
    if (m_actions.Edit)
        m_edit = AddButton({.Name = "BtnEdit",
                            .Caption = "Edytuj",
                            .Key = Qt::Key_Space,
                            .Icon = Icon::Edit,
                            .Hint = m_actions.EditHint,
                            .Scope = m_list,
                            .Enabled = WithRow(m_actions.CanEdit),
                            .Visible = m_actions.ShowsEdit,
                            .Run = [this] { ShowSaved(m_actions.Edit(m_list->FocusedId())); }});
    if (m_actions.EditBeforeDelete)
        addDelete();
    m_accept = AddCommand(
        {.Name = "BtnOk",
         .Caption = "Akceptuj",
         .Key = Qt::Key_Return,
         .Icon = Icon::Accept,
         .Enabled = WithRow([this] { return AcceptsFocused() && (!m_actions.CanAccept || m_actions.CanAccept()); }),
         .Visible = [this] { return m_isPicker && (m_pickerFiltered || !m_actions.AcceptsOnlyWithFilter); },
         .Run = [this] { accept(); }});
    AddCommand({.Name = "MnuEnter",
                .Key = Qt::Key_Return,
                .Scope = m_list,
                .Enabled = [this] { return m_isPicker || (m_edit && m_actions.EnterViews); },
                .Run = [this] { Activate(); }});
}

void ListWindowBase::AddViewButton(Predicate condition, std::function<void()> view, const QString& caption, Icon icon,
                                   const QString& hint)
{
    m_edit = AddButton({.Name = "BtnView",
                        .Caption = caption,
                        .Key = Qt::Key_Space,
                        .Icon = icon,
                        .Hint = hint,
                        .Scope = m_list,
                        .Enabled = WithRow(std::move(condition)),
                        .Run = std::move(view)});
}

void ListWindowBase::AddViewButton(CommandInfo info)
{
    m_edit = AddButton(std::move(info));
}

void ListWindowBase::PlaceBefore(Command* moved, Command* before)
{
    MoveBefore(m_menu, moved, before, std::identity{});
    MoveBefore(m_buttons, static_cast<QWidget*>(moved->Button()), static_cast<QWidget*>(before->Button()),
               &FormItem::Widget);
}

void ListWindowBase::KeepSelection()
{
    m_keepsSelection = true;
}

void ListWindowBase::WarnWhileStale(const QColor& color)
{
    m_listGroup.Warn([this] { return IsStale(); }, color);
}

bool ListWindowBase::IsStale() const
{
    return m_reload->IsPending() || m_failed || !DatesAreWhole();
}

void ListWindowBase::ReloadLater(int delayMs)
{
    m_reload->Start(delayMs);
    OnReloadArmed();
}

void ListWindowBase::BuildForm()
{
    if (m_actions.Export) {
        CommandInfo exporting{.Name = "BtnExport",
                              .Caption = "Eksportuj",
                              .Key = Qt::Key_F8,
                              .Icon = Icon::Export,
                              .Hint = "Kopiuj do schowka",
                              .Enabled = [this] { return !m_list->IsEmpty(); },
                              .Run = [this] { m_list->Export(); }};
        if (!m_actions.ExportButton)
            AddMenuItem(std::move(exporting));
        else if (Command* added = AddButton(std::move(exporting)); !m_actions.ExportBefore.isEmpty())
            PlaceBefore(added, findChild<Command*>(m_actions.ExportBefore));
    }
    m_menu.push_back(nullptr);
    AddMenuItem({.Name = "MnuRefresh",
                 .Caption = m_actions.RefreshCaption,
                 .Key = Qt::Key_F5,
                 .Icon = Icon::Refresh,
                 .Enabled = [this] { return DatesAreWhole(); },
                 .Run = [this] { Reload(m_actions.RefreshFocus); }});
    if (!m_menuOrder.empty()) {
        std::erase(m_menu, nullptr);
        std::ranges::stable_sort(m_menu, {}, [this](const Command* command) {
            const qsizetype index = m_menuOrder.indexOf(command->objectName());
            return index < 0 ? m_menuOrder.size() : index;
        });
    }
    SetPopupMenu(m_list, m_menu);

    if (m_search)
        m_header.insert(m_searchFirst ? m_header.begin() : m_header.end(), Column{Stretch{}, m_search}.Grow());
    else if (!m_header.empty())
        m_header.push_back(Stretch{});
    FormItem body = m_details ? m_details->Below(m_listGroup) : m_listGroup;
    if (m_side.Widget())
        body = Split(Qt::Horizontal, {m_side, body.Grow()});
    m_buttons.insert(m_buttons.end(), {Stretch{}, m_accept});
    if (m_top.Widget())
        body = Split(Qt::Vertical, {m_top, body.Grow()});
    SetLayout(Column{m_header.empty() ? FormItem() : Row(m_header), body.Grow(), m_footer, Buttons(m_buttons)});
}

void ListWindowBase::LoadFirst()
{
    const QVariant remembered = m_actions.RemembersFocus ? Stored().Value(FocusedIdKey) : QVariant();
    if (m_keepsSelection && !FirstFocus) {
        LoadRows({});
        SelectAgain(*m_list, TextToIdArray(remembered.toString()));
        m_list->setFocus();
        return;
    }
    if (!FirstFocus && remembered.isValid())
        FirstFocus = remembered.toLongLong();
    Reload(FirstFocus);
    m_list->setFocus();
}

void ListWindowBase::Reload(std::optional<TId> focus)
{
    m_reload->Stop();
    if (!m_keepsSelection || focus) {
        LoadRows(focus);
        return;
    }
    const TDatabaseIdArray selected = m_list->SelectedIds();
    LoadRows({});
    SelectAgain(*m_list, selected);
}

void ListWindowBase::ShowSaved(std::optional<TId> id)
{
    if (id)
        Reload(id);
    m_list->setFocus();
}

void ListWindowBase::DeleteFocused()
{
    const TId id = m_list->FocusedId();
    if (!TACheckRights::Check(m_actions.DeleteRights) || (m_actions.ConfirmsDelete && !Confirm()))
        return;
    const std::optional<TId> next = m_actions.FocusAfterDelete ? m_actions.FocusAfterDelete(id) : id;
    const Result<> deleted = m_actions.Delete(id);
    // A refusal is read over the list as it is stored.
    ShowSaved(next);
    CheckResult(deleted);
}

void ListWindowBase::Activate()
{
    if (m_isPicker && m_accept->IsEnabled())
        m_accept->Execute();
    else if (m_edit)
        m_edit->Execute();
}

bool ListWindowBase::RunPicker(std::optional<TId> current, bool filtered)
{
    m_isPicker = true;
    m_pickerFiltered = filtered;
    FirstFocus = current;
    return ShowModal() && m_list->HasFocusedRow();
}

void ListWindowBase::AddHeader(const FormItem& item)
{
    m_header.push_back(item);
}

ListSearch* ListWindowBase::AddSearch(SearchOptions options)
{
    return m_search = Remember(new ListSearch(*m_list, std::move(options)));
}

DetailsPane* ListWindowBase::AttachDetails(DetailSet details, std::function<std::optional<RowDetails>()> read)
{
    const auto readOrReload = [this, read = std::move(read)] {
        const std::optional<RowDetails> found = read();
        // A row that survives its reload must not cause another.
        if (!found && std::exchange(m_goneId, m_list->FocusedId()) != m_list->FocusedId())
            Reload();
        return found.value_or(RowDetails());
    };
    return m_details = Remember(new DetailsPane(*m_list, std::move(details), readOrReload));
}

Command* ListWindowBase::AddButton(CommandInfo info)
{
    return AddButton(AddCommand(std::move(info)));
}

Command* ListWindowBase::AddButton(Command* command)
{
    m_menu.push_back(command);
    m_buttons.push_back(command);
    return command;
}

Command* ListWindowBase::AddButtonOutsideMenu(CommandInfo info)
{
    Command* command = AddCommand(std::move(info));
    m_buttons.push_back(command);
    return command;
}

Command* ListWindowBase::AddMenuItem(CommandInfo info)
{
    return m_menu.emplace_back(AddCommand(std::move(info)));
}

Predicate ListWindowBase::WithRow(Predicate condition) const
{
    return [this, condition = std::move(condition)] { return m_list->HasFocusedRow() && (!condition || condition()); };
}

void ListWindowBase::SetListCaption(const QString& caption)
{
    static_cast<TGroupCaption*>(m_listGroup.Widget())->SetCaption(caption);
}

void KeepRowFocused(ListViewBase& list)
{
    list.OnLoad += [&list] {
        if (!list.HasFocusedRow() && !list.IsEmpty())
            list.FocusIndex(list.DisplayOrder().front());
    };
}

void SelectAgain(ListViewBase& list, const TDatabaseIdArray& ids)
{
    const QSet<TId> wanted(ids.begin(), ids.end());
    const std::vector<int> all = list.DisplayOrder();
    std::vector<int> rows = all;
    std::erase_if(rows, [&](int row) { return !wanted.contains(list.IdAt(row)); });
    if (rows.empty() && !all.empty())
        rows = {all.front()};
    list.Select(rows);
}
