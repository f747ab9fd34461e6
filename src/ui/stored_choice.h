// A choice under the arrow of a button that the workstation remembers.
#pragma once

#include "ui/window.h"

struct MenuChoice {
    QString Name;
    QString Caption;
    QString Hint;
    int Value = 0;
};

// One of a few choices, kept in the settings; the first one holds until another is made.
struct StoredChoice {
    Settings Section;
    QString Key;
    std::vector<MenuChoice> Choices;

    qint64 Value() const { return Section.Number(Key, Choices.front().Value); }
};

// The ticked items for the menu of `button`, which takes the hint of the chosen one. With `runsButton` a choice also
// runs the button, when it may run.
CommandList AddChoices(Window& window, Command* button, const StoredChoice& stored, bool runsButton = false);
