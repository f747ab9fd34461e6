// "Dodaj", "Usuń" and "Edytuj" over a list whose rows stand for lines that the window keeps, as the windows of
// typed-in lines have them: one editor per line, and "Dodaj" goes on until it is cancelled.
#pragma once

#include "ui/command.h"
#include "ui/layout.h"
#include "ui/lists/list_view.h"

#include <algorithm>
#include <functional>
#include <vector>

struct LineActions {
    Predicate Offered;
    // Where it is given, the lines may change only while it holds.
    Predicate Open = {};
    // Runs the editor on a new line; false when it was cancelled.
    std::function<bool()> Add;
    // The lines are deleted from the bottom up, so that each index still holds.
    std::function<void(int line)> Delete;
    std::function<bool(const std::vector<int>& lines)> Edit;
    // After any of them changed the lines.
    std::function<void()> Changed;
};

// A list whose rows stand for the window's lines at their `Index`, as AddLineCommands wants it.
template <class Row>
class LineList : public ListView<Row> {
public:
    using ListView<Row>::ListView;

    std::vector<int> SelectedLines() const
    {
        std::vector<int> lines;
        for (const int row : this->SelectedIndexes())
            lines.push_back(this->At(row).Index);
        return lines;
    }

    // "Edytuj" under Space and the double click, while a row is selected and the lines are open.
    Command* AddChangeCommand(Predicate isVisible, std::function<void()> run, Predicate open = {})
    {
        auto* change = new Command(
            this, {.Name = "BtnEdit",
                   .Caption = "Edytuj",
                   .Key = Qt::Key_Space,
                   .Icon = Icon::Edit,
                   .Enabled = [this, open] { return this->selectionModel()->hasSelection() && (!open || open()); },
                   .Visible = std::move(isVisible),
                   .Run = std::move(run)});
        this->OnActivate += [change] {
            if (change->IsEnabled())
                change->Execute();
        };
        return change;
    }
};

// The list gives the lines behind its selected rows (`SelectedLines`) and its change command under Space
// (`AddChangeCommand`), which becomes "Edytuj".
template <class List>
FormItems AddLineCommands(List* list, const LineActions& actions)
{
    auto* add = new Command(list, {.Name = "BtnAdd",
                                   .Caption = "Dodaj",
                                   .Key = Qt::Key_Insert,
                                   .Icon = Icon::Add,
                                   .Enabled = actions.Open,
                                   .Visible = actions.Offered,
                                   .Run = [actions] {
                                       while (actions.Add())
                                           actions.Changed();
                                   }});
    auto* remove = new Command(
        list,
        {.Name = "BtnDelete",
         .Caption = "Usuń",
         .Key = Qt::Key_Delete,
         .Icon = Icon::Delete,
         .Hint = "Usuń wszystkie zanaczone",
         .Enabled = [list, open = actions.Open] { return list->selectionModel()->hasSelection() && (!open || open()); },
         .Visible = actions.Offered,
         .Run =
             [list, actions] {
                 std::vector<int> lines = list->SelectedLines();
                 std::ranges::sort(lines, std::greater());
                 std::ranges::for_each(lines, actions.Delete);
                 actions.Changed();
             }});
    const auto change = [list, actions] {
        if (actions.Edit(list->SelectedLines()))
            actions.Changed();
    };
    Command* edit = nullptr;
    if constexpr (requires { list->AddChangeCommand(actions.Offered, change, actions.Open); })
        edit = list->AddChangeCommand(actions.Offered, change, actions.Open);
    else
        edit = list->AddChangeCommand(actions.Offered, change);
    edit->SetCaption("Edytuj");
    SetPopupMenu(list, {add, remove, edit});
    return {add, remove, edit};
}
