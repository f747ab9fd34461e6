// The program's card: the splash at start-up and the about box.
#pragma once

#include "ui/event.h"
#include "ui/timer.h"

#include <QFrame>

// Any key and a double click close it. It frees itself when it closes.
class TAAbout : public QFrame {
public:
    enum class Mode {
        Splash, // also closed by the mouse passing over it, after a moment
        About,  // has a button
    };

    TAAbout(QWidget* owner, Mode mode);

    Event<> OnClose;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Dismiss();

    Mode m_mode;
    Timer* m_firstMoment;
    QPoint m_grip;
};
