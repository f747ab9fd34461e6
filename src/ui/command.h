// Something the user can do in a window, declared once and offered as a button, a menu item and a key.
#pragma once

#include "ui/icons.h"
#include "ui/rules.h"

#include <QKeyCombination>
#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QKeyEvent;
class QMenu;
class QPushButton;
class TGroupCaption;

struct CommandInfo {
    QString Name{}; // of the button and the menu item
    QString Caption{};
    QKeyCombination Key{};
    ::Icon Icon{};
    QString Hint{};
    QString MenuCaption{}; // where it differs from Caption
    QString KeyCaption{};  // above the button, where it is not the key's name between "<" and ">"
    QWidget* Scope{};      // the key works only while the focus is inside this widget
    Predicate Enabled{};
    Predicate Visible{}; // a hidden command cannot be run either
    std::function<void()> Run{};
};

class Command;
// A null entry is a separator.
using CommandList = std::vector<Command*>;

class Command : public QObject {
public:
    // The host is the window, or any widget in it, and owns the command.
    Command(QWidget* host, CommandInfo info);

    bool IsEnabled() const;
    bool IsVisible() const;
    // Does nothing while the command is disabled. What the handler throws is shown as an error.
    void Execute();

    void SetCaption(const QString& caption);
    void SetHint(const QString& hint);
    // Makes the command open a menu of other commands, from its button or as a submenu.
    void SetMenu(const CommandList& commands);
    // Pops the menu up under the button, or at the mouse without one, also while the command is disabled.
    void PopupMenu();

    // Made on first use, for a form or a menu to take.
    QPushButton* Button();
    QWidget* ButtonWithKey();
    QAction* Action();

    // Runs the command of the focused widget's window that the key stands for; false when there is none to run.
    static bool DispatchKey(QWidget* focused, const QKeyEvent& event);

private:
    void ShowState();
    void ShowFace();

    QWidget* m_host;
    CommandInfo m_info;
    QPushButton* m_button = nullptr;
    TGroupCaption* m_keyCaption = nullptr;
    QAction* m_action = nullptr;
    QMenu* m_menu = nullptr;
};

QMenu* MakeMenu(QWidget* owner, const CommandList& commands);
// The menu of the right mouse button.
void SetPopupMenu(QWidget* widget, const CommandList& commands);

// The key as captions name it: "Ins", "Spacja", "Ctrl+Enter".
QString KeyName(QKeyCombination key);

// Enter and Esc reach a window's commands only after the focused control has passed them on; other keys come first.
bool IsDialogKey(const QKeyEvent& event);
