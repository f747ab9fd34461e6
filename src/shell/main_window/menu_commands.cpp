#include "shell/main_window/menu_commands.h"

#include "core/session.h"
#include "ui/message_dialog.h"

#include <QMenu>

void MenuCommands::Bind(TShellItem item, ShellCommand command)
{
    m_commands[item] = std::move(command);
}

ShellCommand MenuCommands::Find(MenuTag tag) const
{
    if (const auto* item = std::get_if<TMenuItem>(&tag))
        return {MenuOpeners.contains(*item) ? MenuOpeners.at(*item) : nullptr};
    const auto found = m_commands.find(std::get<TShellItem>(tag));
    return found == m_commands.end() ? ShellCommand{} : found->second;
}

bool MenuCommands::IsEnabled(MenuTag tag) const
{
    const ShellCommand command = Find(tag);
    return command.Run && (!command.NeedsLogin || CurrentUserId != 0);
}

void MenuCommands::Run(MenuTag tag) const
{
    if (IsEnabled(tag))
        RunGuarded(Find(tag).Run);
    ScheduleRules();
}

void MenuCommands::Fill(QMenu* menu, const MenuNodes& nodes) const
{
    for (const MenuNode& node : nodes) {
        if (node.Tag)
            AddItem(menu, node.Caption, *node.Tag);
        else if (node.Items.empty())
            menu->addSeparator();
        else
            Fill(menu->addMenu(node.Caption), node.Items);
    }
}

void MenuCommands::AddItem(QMenu* menu, const QString& caption, MenuTag tag) const
{
    QAction* action = menu->addAction(caption);
    QObject::connect(action, &QAction::triggered, menu, [this, tag] { Run(tag); });
    QObject::connect(menu, &QMenu::aboutToShow, action, [this, action, tag] {
        action->setEnabled(IsEnabled(tag));
        if (const Predicate checked = Find(tag).Checked) {
            action->setCheckable(true);
            action->setChecked(checked());
        }
    });
}
