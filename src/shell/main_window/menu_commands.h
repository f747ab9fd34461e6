// What each tag of the menus does, and when. The menus, the speed bar and the screen blocker all go through it.
#pragma once

#include "shell/main_window/menu_table.h"
#include "ui/rules.h"

class QMenu;

struct ShellCommand {
    std::function<void()> Run;
    bool NeedsLogin = true;
    Predicate Checked{}; // gives the item a check mark
};

class MenuCommands {
public:
    void Bind(TShellItem item, ShellCommand command);

    bool IsEnabled(MenuTag tag) const;
    // Does nothing while the command is disabled. What it throws is shown as an error.
    void Run(MenuTag tag) const;

    // The items learn their state each time the menu drops.
    void Fill(QMenu* menu, const MenuNodes& nodes) const;

private:
    ShellCommand Find(MenuTag tag) const;
    void AddItem(QMenu* menu, const QString& caption, MenuTag tag) const;

    std::map<TShellItem, ShellCommand> m_commands;
};
