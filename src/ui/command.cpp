#include "ui/command.h"

#include "ui/children.h"
#include "ui/colors.h"
#include "ui/containers.h"
#include "ui/controls.h"
#include "ui/message_dialog.h"
#include "ui/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTextEdit>

#include <algorithm>

namespace {

constexpr int KeyedButtonWidth = 92;
constexpr QColor KeyCaptionColor{0x60, 0x60, 0x60};
constexpr QKeyCombination Enter = Qt::Key_Return;
constexpr QKeyCombination Escape = Qt::Key_Escape;
constexpr QKeyCombination CtrlEnter = Qt::CTRL | Qt::Key_Return;

// The two Enter keys are one, and the numeric pad is like the rest of the keyboard.
QKeyCombination Normalized(QKeyCombination key)
{
    return QKeyCombination(key.keyboardModifiers() & ~Qt::KeypadModifier,
                           key.key() == Qt::Key_Enter ? Qt::Key_Return : key.key());
}

bool IsMemo(const QWidget* widget)
{
    return qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

// Del and Space belong to an edit that is being typed in, and Space to a box that it ticks or opens.
bool KeepsKey(QWidget* focused, const QKeyEvent& event)
{
    if (IsDialogKey(event) || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (event.key() == Qt::Key_Space && (qobject_cast<QAbstractButton*>(focused) || qobject_cast<QComboBox*>(focused)))
        return true;
    QKeyEvent question(QEvent::ShortcutOverride, event.key(), event.modifiers(), event.text());
    question.ignore();
    QCoreApplication::sendEvent(focused, &question);
    return question.isAccepted();
}

// A command that both runs and has a menu: the arrow, or Down, drops the menu, and the rest of the button runs it.
class CommandButton : public QPushButton {
public:
    QMenu* SideMenu = nullptr;

    QSize sizeHint() const override { return QPushButton::sizeHint() + QSize(SideMenu ? ArrowWidth : 0, 0); }

private:
    static constexpr int ArrowWidth = 20;

    void DropMenu() { SideMenu->popup(mapToGlobal(rect().bottomLeft())); }

    void initStyleOption(QStyleOptionButton* option) const override
    {
        QPushButton::initStyleOption(option);
        if (SideMenu)
            option->features |= QStyleOptionButton::HasMenu;
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        SideMenu && event->position().x() >= width() - ArrowWidth ? DropMenu() : QPushButton::mousePressEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        SideMenu && event->key() == Qt::Key_Down ? DropMenu() : QPushButton::keyPressEvent(event);
    }
};

} // namespace

Command::Command(QWidget* host, CommandInfo info) : QObject(host), m_host(host), m_info(std::move(info))
{
    m_info.Key = Normalized(m_info.Key);
    setObjectName(m_info.Name);
    AddRule(host, [self = QPointer<Command>(this)] {
        if (self)
            self->ShowState();
    });
}

bool Command::IsEnabled() const
{
    return IsVisible() && m_host->isEnabled() && (!m_info.Enabled || m_info.Enabled());
}

bool Command::IsVisible() const
{
    return !m_info.Visible || m_info.Visible();
}

void Command::Execute()
{
    RunGuarded([this] {
        if (!IsEnabled())
            return;
        if (m_info.Run)
            m_info.Run();
        else
            PopupMenu();
    });
    ScheduleRules();
}

void Command::PopupMenu()
{
    if (m_menu)
        m_menu->popup(m_button && m_button->isVisible() ? m_button->mapToGlobal(m_button->rect().bottomLeft())
                                                        : QCursor::pos());
}

void Command::SetCaption(const QString& caption)
{
    m_info.Caption = caption;
    ShowFace();
}

void Command::SetHint(const QString& hint)
{
    m_info.Hint = hint;
    ShowFace();
}

void Command::SetMenu(const CommandList& commands)
{
    if (m_menu)
        m_menu->deleteLater();
    m_menu = MakeMenu(m_host, commands);
    ShowFace();
}

QPushButton* Command::Button()
{
    if (m_button)
        return m_button;
    m_button = new CommandButton;
    m_button->setObjectName(m_info.Name);
    m_button->setAutoDefault(false);
    m_button->setDefault(m_info.Key == Enter);
    connect(m_button, &QPushButton::clicked, this, &Command::Execute);
    ShowFace();
    return m_button;
}

QWidget* Command::ButtonWithKey()
{
    if (m_keyCaption)
        return m_keyCaption;
    m_keyCaption = new TGroupCaption({}, Button(), Qt::AlignHCenter);
    m_keyCaption->setObjectName("G" + m_info.Name);
    m_keyCaption->Label()->setMinimumWidth(KeyedButtonWidth);
    const auto* window = dynamic_cast<const Window*>(m_host->window());
    const QColor color = window ? window->KeyCaptionColor() : QColor();
    SetTextColor(m_keyCaption->Label(), color.isValid() ? color : KeyCaptionColor);
    ShowFace();
    return m_keyCaption;
}

QAction* Command::Action()
{
    if (m_action)
        return m_action;
    m_action = new QAction(this);
    m_action->setObjectName(m_info.Name);
    connect(m_action, &QAction::triggered, this, &Command::Execute);
    ShowFace();
    return m_action;
}

void Command::ShowFace()
{
    const QString key = KeyName(m_info.Key);
    if (m_button) {
        m_button->setText(m_info.Caption);
        m_button->setIcon(LoadIcon(m_info.Icon));
        m_button->setMenu(m_info.Run ? nullptr : m_menu);
        static_cast<CommandButton*>(m_button)->SideMenu = m_info.Run ? m_menu : nullptr;
        const bool hintTellsKey = m_info.Hint.isEmpty() && !m_keyCaption && !key.isEmpty();
        ::SetHint(m_button, hintTellsKey ? "Klawisz " + key : m_info.Hint);
    }
    if (m_action) {
        const QString caption = m_info.MenuCaption.isEmpty() ? m_info.Caption : m_info.MenuCaption;
        m_action->setText(key.isEmpty() ? caption : caption + '\t' + key);
        m_action->setIconText(caption);
        m_action->setIcon(LoadIcon(m_info.Icon));
        m_action->setToolTip(PlainToolTip(m_info.Hint));
        m_action->setMenu(m_info.Run ? nullptr : m_menu);
    }
}

void Command::ShowState()
{
    if (!m_button && !m_action)
        return;
    const bool enabled = IsEnabled();
    if (m_action) {
        m_action->setVisible(IsVisible());
        m_action->setEnabled(enabled);
    }
    if (m_button)
        m_button->setEnabled(enabled);
    if (QWidget* face = m_keyCaption ? static_cast<QWidget*>(m_keyCaption) : m_button; face && m_info.Visible)
        face->setVisible(IsVisible() && face->parentWidget());
    if (m_keyCaption && (m_info.Key != QKeyCombination() || !m_info.KeyCaption.isEmpty())) {
        const bool memoTakesEnter = m_info.Key == Enter && IsMemo(m_host->window()->focusWidget());
        m_keyCaption->SetCaption(!m_info.KeyCaption.isEmpty()
                                     ? m_info.KeyCaption
                                     : '<' + KeyName(memoTakesEnter ? CtrlEnter : m_info.Key) + '>');
    }
}

bool Command::DispatchKey(QWidget* focused, const QKeyEvent& event)
{
    const QKeyCombination key = Normalized(event.keyCombination());
    if (key.key() == Qt::Key_unknown)
        return false;
    auto commands = ChildrenOfType<Command>(focused->window());
    std::erase_if(commands, [&](const Command* command) {
        const CommandInfo& info = command->m_info;
        const bool matches = info.Key == key || (key == CtrlEnter && info.Key == Enter);
        const bool inScope = !info.Scope || info.Scope == focused || info.Scope->isAncestorOf(focused);
        return !matches || !inScope || command->m_host->window() != focused->window() || !command->IsEnabled();
    });
    if (commands.empty() || KeepsKey(focused, event))
        return false;

    // Ctrl+Enter stands in for Enter only where nothing else claims it; a command of the focused control comes first.
    const auto rank = [&](const Command* command) {
        return std::pair(command->m_info.Key != key, !command->m_info.Scope);
    };
    std::ranges::min(commands, {}, rank)->Execute();
    return true;
}

QMenu* MakeMenu(QWidget* owner, const CommandList& commands)
{
    auto* menu = new QMenu(owner);
    // An item's hint shows as the mouse rests on it, as a button's does.
    menu->setToolTipsVisible(true);
    for (Command* command : commands) {
        if (command)
            menu->addAction(command->Action());
        else
            menu->addSeparator();
    }
    QObject::connect(menu, &QMenu::aboutToShow, owner, [owner] { ApplyRules(owner); });
    return menu;
}

void SetPopupMenu(QWidget* widget, const CommandList& commands)
{
    QMenu* menu = MakeMenu(widget, commands);
    auto* scrolled = qobject_cast<QAbstractScrollArea*>(widget);
    QWidget* origin = scrolled ? scrolled->viewport() : widget;
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::disconnect(widget, &QWidget::customContextMenuRequested, nullptr, nullptr);
    QObject::connect(widget, &QWidget::customContextMenuRequested, menu,
                     [menu, origin](const QPoint& at) { menu->popup(origin->mapToGlobal(at)); });
}

QString KeyName(QKeyCombination key)
{
    if (key == QKeyCombination())
        return {};
    return QKeySequence(key).toString().replace("Return", "Enter").replace("Space", "Spacja");
}

bool IsDialogKey(const QKeyEvent& event)
{
    const QKeyCombination key = Normalized(event.keyCombination());
    return key == Enter || key == Escape;
}
