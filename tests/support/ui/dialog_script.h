// Modal dialogs in tests: announce what is to come, then do what brings it up. Each announcement serves once, and one
// that is never used fails the test.
#pragma once

#include "ui/message_dialog.h"

#include <QObject>
#include <QWidget>

#include <functional>

// A message that contains the text is answered with the button.
void ExpectMessage(const QString& text, MsgButton answer = MsgButton::Ok);

// The script runs once the modal window of that name (for Qt's own dialogs: class) is up and its timers have run.
// If the script leaves it open, it is cancelled and its changes are dropped.
void ExpectDialog(const QString& name, std::function<void(QWidget& dialog)> script);

// While it lives, the script serves every dialog that was not announced, other than a message.
class AnyDialog {
public:
    explicit AnyDialog(std::function<void(QWidget& dialog)> script);
    ~AnyDialog();
};

// Closes a window whatever its close query says.
void ForceClose(QWidget& window);

// Plays the announcements for as long as it lives.
class DialogWatch : public QObject {
public:
    DialogWatch();
    ~DialogWatch() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
