// Works windows as a person would: by the names of their controls, with keys and clicks. Every action lets the window
// settle before it returns. Dialogs are announced before the action that opens them; any other dialog fails the test.
#pragma once

#include "support/database.h"
#include "support/ui/dialog_script.h"
#include "ui/message_dialog.h"

#include <QColor>
#include <QKeyCombination>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

// Gives a test empty settings and a watch on dialogs and URLs; at the end closes what the test left open.
class UiSession {
public:
    UiSession();
    ~UiSession();

    // What the program asked the desktop to open.
    QList<QUrl> OpenedUrls;

private:
    QTemporaryDir m_settingsFolder;
    DialogWatch m_dialogs;
};

class UiTest : public testing::Test {
protected:
    UiSession Ui;
};

// For windows that need the database.
class WindowTest : public DatabaseTest {
protected:
    UiSession Ui;
};

// Shows a window without waiting for it to close, and runs its timers.
void Show(QWidget& window);
// The shown window of that name; throws when there is none.
QWidget& ShownWindow(const QString& name);
bool IsWindowShown(const QString& name);

// Throws when there is no such control.
QWidget& FindWidget(const QWidget& window, const QString& name);

template <typename T = QWidget>
T& Find(const QWidget& window, const QString& name)
{
    if (auto* control = dynamic_cast<T*>(&FindWidget(window, name)))
        return *control;
    throw std::runtime_error(name.toStdString() + " is a control of another kind");
}

// These throw when a person could not do it: the control is hidden or disabled. They turn to its tab page themselves.
void Focus(QWidget& window, const QString& name);
// Selects the control's text and types over it; an empty text deletes it.
void Type(QWidget& window, const QString& name, const QString& text);
// A button, a check box or a radio button.
void Click(QWidget& window, const QString& name);
// An entry of a combo box or a radio group, or a page of a page control, by its text.
void Choose(QWidget& window, const QString& name, const QString& text);
// A menu item, by its command's name or its caption.
void ChooseMenu(QWidget& window, const QString& nameOrCaption);

// These go to the control that has the focus.
void Press(QWidget& window, QKeyCombination key);
void TypeText(QWidget& window, const QString& text);

// What an edit, label, button, caption or combo box shows.
QString TextOf(const QWidget& window, const QString& name);
QString HintOf(const QWidget& window, const QString& name);
// Of a menu item, without its key.
QString MenuCaptionOf(const QWidget& window, const QString& name);
// Of a control, or of a command that has no button.
bool IsEnabled(const QWidget& window, const QString& name);
// A control on another tab page counts as shown, unless the page is hidden.
bool IsShown(const QWidget& window, const QString& name);
bool IsChecked(const QWidget& window, const QString& name);
// Of a caption, or of the caption above the named control.
bool IsValid(const QWidget& window, const QString& name);
// The colour of that caption.
QColor CaptionColorOf(const QWidget& window, const QString& name);
QString FocusedName(const QWidget& window);
// The captions of the buttons on show, from left to right.
QStringList ButtonCaptions(const QWidget& window);

// Delivers queued events and applies the rules.
void Settle();
// Runs the pending timers of all windows now, and those that they start.
void FlushTimers();

// Saves <name>.png in the folder that VARNEL_SHOTS names; does nothing when it is not set.
void Shot(QWidget& window, const QString& name);
void Shot(const QImage& image, const QString& name);
