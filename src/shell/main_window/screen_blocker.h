// The window that hides the desktop behind the program's windows: a wallpaper between two columns of topic buttons.
#pragma once

#include "shell/main_window/menu_commands.h"

#include <QToolButton>

class TAScreenBlocker : public QWidget {
public:
    explicit TAScreenBlocker(const MenuCommands& commands);

    // Where it lies while shown: moved or resized elsewhere, it goes back there.
    void PlaceAt(const QRect& place);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::vector<QToolButton*> m_buttons;
    QRect m_place;
    QRect m_refused; // a window manager that insists on another place is not asked again and again
};
