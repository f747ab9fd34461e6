// The row of buttons under the main menu, which the user may rearrange.
#pragma once

#include "shell/main_window/menu_commands.h"
#include "shell/main_window/speed_bar_layout.h"
#include "ui/icons.h"
#include "ui/settings.h"

#include <QLabel>
#include <QToolButton>

#include <memory>

// A flat square button that runs a command of the menu.
QToolButton* MakeSpeedButton(const QString& name, const QString& hint, Icon icon, MenuTag tag,
                             const MenuCommands& commands);

class SpeedBar : public QWidget {
public:
    SpeedBar(const MenuCommands& commands, Settings stored);

    const std::vector<QToolButton*>& Buttons() const { return m_buttons; }
    bool HasOnShow(int index) const { return m_places[index].Visible; }

    // While it lasts the buttons are dragged instead of pressed. Its end tidies the layout and stores it.
    void SetCustomizing(bool customizing);

    // Drags a picture of the button; the points are the pointer's, on the screen. The button ends up where it is
    // dropped, and hidden when that is off the bar.
    void BeginDrag(int index, QPoint pointer);
    void ContinueDrag(QPoint pointer);
    void EndDrag(QPoint pointer);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PlaceButtons();

    Settings m_stored;
    std::vector<QToolButton*> m_buttons;
    SpeedBarLayout m_places;
    bool m_customizing = false;
    int m_dragged = 0;
    std::unique_ptr<QLabel> m_dragImage;
};
