#include "ui/stored_choice.h"

#include <QAction>

CommandList AddChoices(Window& window, Command* button, const StoredChoice& stored, bool runsButton)
{
    CommandList items;
    for (const MenuChoice& choice : stored.Choices) {
        items.push_back(
            window.AddCommand({.Name = choice.Name, .Caption = choice.Caption, .Hint = choice.Hint, .Run = [=] {
                                   stored.Section.Set(stored.Key, choice.Value);
                                   if (runsButton)
                                       button->Execute();
                               }}));
        items.back()->Action()->setCheckable(true);
    }
    AddRule(&window, [=] {
        const qint64 value = stored.Value();
        for (size_t index = 0; index < items.size(); ++index) {
            const MenuChoice& choice = stored.Choices[index];
            items[index]->Action()->setChecked(choice.Value == value);
            if (choice.Value == value)
                button->SetHint(choice.Hint);
        }
    });
    return items;
}
