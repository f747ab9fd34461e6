// Tells the user of unread messages: the receive button blinks, and an alert comes up in the corner of the desktop.
#pragma once

#include "ui/timer.h"

#include <QAbstractButton>

class MessageWatch {
public:
    explicit MessageWatch(QAbstractButton* receiveButton);

    // Asks the database, through the list of received messages when that is open. Raises when the server fails.
    void CheckMessages();
    void SetMessageBlink(bool on);
    bool IsBlinking() const { return m_blink->IsPending(); }

private:
    void Blink();
    void ShowAlert();

    QAbstractButton* m_button;
    Timer* m_blink;
    QWidget* m_alert;
    Timer* m_hideAlert;
    qint64 m_ticks = 0;
};
