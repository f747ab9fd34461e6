// Two lists side by side, between which the user moves entries: the chosen on the left, the others on the right.
#pragma once

#include "ui/command.h"
#include "ui/lists/list_view.h"

#include <optional>

class TwoListMover : public QWidget {
public:
    // The names of the lists and the buttons, where a window gives them its own.
    struct Names {
        QString Chosen, Available, Join, Part, Up, Down;
    };

    struct Options {
        QString ChosenCaption;
        QString AvailableCaption;
        QStringList Entries;
        bool Ordered = false; // The chosen entries can be moved up and down.
        std::optional<Names> Named = {};
    };

    // Unless named otherwise, the lists are `name` + "Chosen" and "Available", the buttons `name` + "Join", "Part",
    // "Up" and "Down".
    TwoListMover(const QString& name, const Options& options);

    // The indexes of the chosen entries, from top to bottom.
    std::vector<int> Value() const;
    void SetValue(const std::vector<int>& chosen);
    // Selects these entries in the lists that hold them, and no others.
    void SelectEntries(const std::vector<int>& entries);

    Event<> OnChange;

private:
    struct Entry {
        int Index;
        QString Text;
    };
    using List = ListView<Entry>;

    List* NewList(const QString& name);
    Command* NewCommand(CommandInfo info, const List* source);
    void Move(List& source, List& target);
    void Shift(int step);

    QStringList m_entries;
    List* m_chosen;
    List* m_available;
};
