#include "shell/main_window/menu_commands.h"

#include "core/session.h"
#include "ui/message_dialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace {

QList<QAction*> EnabledWithLetter(const QMenu& menu, QChar letter)
{
    QList<QAction*> found;
    for (QAction* action : menu.actions()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
        if (action->isEnabled() && action->isVisible() && !mnemonic.isEmpty() && mnemonic[0].key() == letter.unicode())
            found.push_back(action);
    }
    return found;
}

// Qt counts the disabled items among those that share a letter, and cannot select them: a letter shared with an item
// not built yet would never reach the enabled one. Here a letter chooses among the enabled items alone.
class LetterChooser : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.text().size() != 1 || (key.modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier)))
            return false;
        const QList<QAction*> enabled = EnabledWithLetter(*menu, key.text().front().toUpper());
        if (enabled.isEmpty())
            return false;
        if (enabled.size() > 1) {
            menu->setActiveAction(enabled[(enabled.indexOf(menu->activeAction()) + 1) % enabled.size()]);
            return true;
        }
        // Enter chooses the item as Qt would: it runs a command and opens a submenu on its first item.
        menu->setActiveAction(enabled.front());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &enter);
        return true;
    }
};

} // namespace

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
    menu->installEventFilter(new LetterChooser(menu));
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
