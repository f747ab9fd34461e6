// The frame of a window that lists records, lets the user add, edit and delete them, and doubles as their picker.
// ListWindow<Row> is a typed shell; all behaviour is in ListWindowBase.
#pragma once

#include "core/definitions/rights.h"
#include "core/result.h"
#include "core/sql/one_moment.h"
#include "ui/lists/details_pane.h"
#include "ui/lists/list_search.h"
#include "ui/lists/list_view.h"
#include "ui/open_window.h"

// What the window does with its records. A command without its function is left out.
struct ListActions {
    // Opens the editor, on a new record for the id 0, and gives the id of what was saved.
    std::function<std::optional<TId>(TId id)> Edit = {};
    std::function<std::optional<TId>()> Add = {}; // where that is not Edit(0)
    bool OffersAdd = true;
    std::function<Result<>(TId id)> Delete = {};
    TRights DeleteRights = {};     // those of the editor
    bool ConfirmsDelete = true;    // off, "Usuń" deletes at once
    bool EditBeforeDelete = false; // "Edytuj" stands before "Usuń", in the buttons and in the menu
    QString AddCaption = "Nowy";
    QString AddHint = {};
    Predicate CanAdd = {};
    Predicate CanEdit = {};   // asked only while a row has the focus, like CanDelete
    Predicate ShowsEdit = {}; // "Edytuj", its key and its menu item are hidden while this fails
    Predicate CanDelete = {};
    Predicate CanAccept = {}; // asked too while a row has the focus
    // A picker offers "Akceptuj" only when its caller gives a filter; without one Enter edits, as outside a picker.
    bool AcceptsOnlyWithFilter = false;
    bool Export = false;
    bool ExportButton = true;  // off, "Eksportuj" is in the list's menu only
    QString ExportBefore = {}; // the command that "Eksportuj" stands in front of, where it is not the last one
    QString EditHint = {};
    QString RefreshCaption = "Odśwież";
    // Enter in the list runs "Edytuj" or "Pokaż", as a double click does.
    bool EnterViews = true;
    // The row focused once the record with this id is deleted, asked before the delete; else the first one takes over.
    std::function<std::optional<TId>(TId id)> FocusAfterDelete = {};
    // Off, a load that misses the row to focus (deleted, or none asked for) leaves no row focused, for the few lists
    // whose rules say so; else the first row takes over, so that Del, Space and Enter always have a row.
    bool FirstRowTakesOver = true;
    // Off, the window opens on the first row of its result, whatever was focused when it was last closed.
    bool RemembersFocus = true;
    // The row that "Odśwież" focuses, in place of the focused one.
    std::optional<TId> RefreshFocus = {};
};

template <class Row>
struct ListSetup {
    QString Name; // of the window's class
    QString Caption;
    QSize MinimumSize = {355, 230};
    QString ListCaption = "&Lista";
    ColumnsOf<Row> Columns;
    ListOptions<Row> List = {};
    // The leading columns that are bold in a row that may be picked, and italic in one that may not. Without a
    // picker's filter Active decides; without that too, all rows are bold. Outside the picker only Active marks
    // rows, unless AlwaysMarked.
    int MarkedColumns = 1;
    bool AlwaysMarked = false;
    RowFilter<Row> Active = {};
    std::function<std::vector<Row>()> Load;
    ListActions Actions = {};
};

class ListWindowBase : public Window {
public:
    // Loads the rows and focuses the one with this id, or else the one focused before, or else the first.
    void Reload(std::optional<TId> focus = {});
    bool IsPicker() const { return m_isPicker; }

protected:
    ListWindowBase(const QString& name, const QString& caption, QSize minimumSize, const QString& listCaption,
                   ListViewBase* list, ListActions actions);

    // The add-ons are for the constructor of the window.

    // Filters stand in a row above the list, and the search row after them.
    void AddHeader(const FormItem& item);
    ListSearch* AddSearch(SearchOptions options);
    // The search row first, and the filters at the right of it.
    void PlaceSearchFirst() { m_searchFirst = true; }
    // Left of the list, behind a movable bar.
    void SetSidePane(const FormItem& pane) { m_side = pane; }
    // Above the list and its filters, behind a movable bar.
    void SetTopPane(const FormItem& pane) { m_top = pane; }
    // Between the list and the buttons, for sums.
    void SetFooter(const FormItem& footer) { m_footer = footer; }
    // A button after the standard ones, which is also in the list's menu.
    Command* AddButton(CommandInfo info);
    Command* AddButton(Command* command);
    // The same, with its key, but not in the list's menu.
    Command* AddButtonOutsideMenu(CommandInfo info);
    // "Edytuj", or the view button that stands in its place; none in a list that has neither.
    Command* EditCommand() const { return m_edit; }
    // "Pokaż" under Space, Enter and the double click, for a list whose records are not edited in place.
    void AddViewButton(Predicate condition, std::function<void()> view, const QString& caption = "Pokaż",
                       Icon icon = Icon::Show, const QString& hint = {});
    // The same for a command of its own name and key, which Enter and the double click run as well.
    void AddViewButton(CommandInfo info);
    // Moves a button, and its item in the list's menu, in front of another one.
    void PlaceBefore(Command* moved, Command* before);
    // The list's menu in this order of its commands' names, without separators, where it differs from the buttons';
    // commands left unnamed follow.
    void OrderMenu(QStringList names) { m_menuOrder = std::move(names); }
    // For a list of several selected rows: a reload that names no row selects again those selected before, and an
    // opening that names none those selected at the last closing; the first row takes over when none is left.
    void KeepSelection();
    // The list's caption is dark red, or the colour given, while a delayed reload is pending, or after one that failed.
    void WarnWhileStale(const QColor& color = {});
    // Between a change of a filter and the reload that it arms, while a date in the window is half typed (the reload
    // waits for it), and after a reload that failed until one succeeds.
    bool IsStale() const;
    Command* AddMenuItem(CommandInfo info);
    // For CommandInfo::Enabled: a row has the focus and the condition holds.
    Predicate WithRow(Predicate condition = {}) const;

    // Reloads when the control changes; changes made together cause one reload.
    template <class Control>
    Control* ReloadOn(Control* control, int delayMs = 0)
    {
        control->OnChange += [this, delayMs] { ReloadLater(delayMs); };
        return control;
    }
    // Arms the reload as a change of a filter does.
    void ReloadLater(int delayMs = 0);
    // A reload has been armed: the list no longer matches its filters.
    Event<> OnReloadArmed;

    // Reloads on the record that an editor has saved, if it has.
    void ShowSaved(std::optional<TId> id);
    void SetListCaption(const QString& caption);
    void SetListCaptionHint(const QString& hint) { m_listGroup.Hint(hint); }

    virtual void LoadRows(std::optional<TId> focus) = 0;
    // Whether the last read of the rows failed, which leaves the list stale.
    void SetLoadFailed(bool failed) { m_failed = failed; }
    bool LoadFailed() const { return m_failed; }
    virtual bool AcceptsFocused() const = 0;
    // Fills the details pane; none stands for a record that is gone, and reloads the list.
    DetailsPane* AttachDetails(DetailSet details, std::function<std::optional<RowDetails>()> read);
    bool RunPicker(std::optional<TId> current, bool filtered);

    // The row to focus on opening, in place of the one remembered.
    std::optional<TId> FirstFocus;

private:
    void AddStandardCommands();
    void BuildForm();
    void LoadFirst();
    void DeleteFocused();
    void Activate();

    ListViewBase* m_list;
    ListActions m_actions;
    FormItem m_listGroup;
    FormItems m_header;
    FormItem m_side;
    FormItem m_top;
    FormItem m_footer;
    FormItems m_buttons;
    CommandList m_menu;
    QStringList m_menuOrder;
    ListSearch* m_search = nullptr;
    bool m_searchFirst = false;
    DetailsPane* m_details = nullptr;
    Command* m_edit = nullptr;
    Command* m_accept = nullptr;
    Timer* m_reload;
    std::optional<TId> m_goneId;
    bool m_isPicker = false;
    bool m_pickerFiltered = false;
    bool m_keepsSelection = false;
    bool m_failed = false;
};

template <class Record>
class ListWindow : public ListWindowBase {
public:
    // Shows the window modally with "Akceptuj", starting on the record `current` unless that is 0.
    std::optional<Record> Pick(TId current = 0, RowFilter<Record> filter = {})
    {
        m_filter = std::move(filter);
        if (!RunPicker(current != 0 ? current : FirstFocus, bool(m_filter)))
            return {};
        return Focused();
    }

protected:
    explicit ListWindow(ListSetup<Record> setup) : ListWindow(NewList(setup, this), setup) {}

    // A copy, which outlives a reload. Only while a row has the focus.
    Record Focused() const { return VList->At(VList->FocusedIndex()); }

    DetailsPane* AddDetails(DetailSet details, std::function<std::optional<RowDetails>(const Record&)> read)
    {
        return AttachDetails(std::move(details), [this, read = std::move(read)] { return read(Focused()); });
    }

    ListView<Record>* const VList;

private:
    ListWindow(ListView<Record>* list, ListSetup<Record>& setup)
        : ListWindowBase(setup.Name, setup.Caption, setup.MinimumSize, setup.ListCaption, list,
                         std::move(setup.Actions)),
          VList(list), m_load(std::move(setup.Load)), m_active(std::move(setup.Active))
    {
    }

    static ListView<Record>* NewList(ListSetup<Record>& setup, const ListWindow* window)
    {
        for (int column = 0; column < setup.MarkedColumns; ++column) {
            RowReader<CellStyle>& styler = setup.Columns.at(column).Styler;
            styler = [window, own = styler, always = setup.AlwaysMarked](const void* row) {
                const RowFilter<Record>& rule = window->m_filter ? window->m_filter : window->m_active;
                const bool marks = rule || always || window->IsPicker();
                CellStyle style =
                    marks ? AcceptanceStyle(!rule || rule(*static_cast<const Record*>(row))) : CellStyle();
                style.Overlay(own ? own(row) : CellStyle());
                return style;
            };
        }
        return new ListView<Record>("VList", setup.Columns, setup.List);
    }

    // A read that fails leaves no rows of the filters before it standing.
    void LoadRows(std::optional<TId> focus) override
    {
        std::vector<Record> rows;
        try {
            rows = ReadAtOneMoment(m_load);
        } catch (...) {
            SetLoadFailed(true);
            VList->SetRows({});
            throw;
        }
        SetLoadFailed(false);
        VList->SetRows(std::move(rows), focus);
    }
    bool AcceptsFocused() const override { return !m_filter || m_filter(*VList->Focused()); }

    std::function<std::vector<Record>()> m_load;
    RowFilter<Record> m_active;
    RowFilter<Record> m_filter;
};

// From now on a load that finds its wished row gone focuses the first one, instead of none.
void KeepRowFocused(ListViewBase& list);
// Selects the rows with these ids, or the first row when none of them is there.
void SelectAgain(ListViewBase& list, const TDatabaseIdArray& ids);

// Picks from the list window W, past the rights gate. Further arguments are those of its constructor.
template <class W, class Record, class... Args>
std::optional<Record> PickFrom(TId current, RowFilter<Record> filter, Args&&... args)
{
    const auto window = BuildWindow<W>(std::forward<Args>(args)...);
    return window ? window->Pick(current, std::move(filter)) : std::nullopt;
}
