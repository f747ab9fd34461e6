// "Dodaj", "Usuń" and "Edytuj" over a list whose rows stand for lines that the window keeps, as the windows of
// typed-in lines have them: one editor per line, and "Dodaj" goes on until it is cancelled.
#pragma once

#include "ui/command.h"
#include "ui/layout.h"

#include <algorithm>
#include <functional>
#include <vector>

struct LineActions {
    Predicate Offered;
    // Runs the editor on a new line; false when it was cancelled.
    std::function<bool()> Add;
    // The lines are deleted from the bottom up, so that each index still holds.
    std::function<void(int line)> Delete;
    std::function<bool(const std::vector<int>& lines)> Edit;
    // After any of them changed the lines.
    std::function<void()> Changed;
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
                                   .Visible = actions.Offered,
                                   .Run = [actions] {
                                       while (actions.Add())
                                           actions.Changed();
                                   }});
    auto* remove = new Command(list, {.Name = "BtnDelete",
                                      .Caption = "Usuń",
                                      .Key = Qt::Key_Delete,
                                      .Icon = Icon::Delete,
                                      .Hint = "Usuń wszystkie zanaczone",
                                      .Enabled = [list] { return list->selectionModel()->hasSelection(); },
                                      .Visible = actions.Offered,
                                      .Run =
                                          [list, actions] {
                                              std::vector<int> lines = list->SelectedLines();
                                              std::ranges::sort(lines, std::greater());
                                              std::ranges::for_each(lines, actions.Delete);
                                              actions.Changed();
                                          }});
    Command* edit = list->AddChangeCommand(actions.Offered, [list, actions] {
        if (actions.Edit(list->SelectedLines()))
            actions.Changed();
    });
    edit->SetCaption("Edytuj");
    SetPopupMenu(list, {add, remove, edit});
    return {add, remove, edit};
}
