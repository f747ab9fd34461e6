// The small button inside an edit, with an optional menu of the ways in which it can work.
#pragma once

#include "ui/event.h"
#include "ui/icons.h"

#include <QToolButton>

#include <functional>
#include <vector>

struct ButtonMode {
    QString Caption;
    QString Hint;
    Icon Glyph = Icon::Search;
    // Chosen, it presses the button once in its way, and the button keeps the mode it had.
    bool OneOff = false;
};

struct ButtonOptions {
    std::function<void()> Click;
    Icon Glyph = Icon::Search;
    QString Hint;
    // Offered under an arrow. Choosing one makes it the button's value and icon, then presses the button.
    std::vector<ButtonMode> Modes;
    // The modes are radio items, the current one checked.
    bool RadioModes = false;
    // No mode is current (the value is -1, the icon Glyph) until one is chosen.
    bool NoModeYet = false;
};

class EditButton : public QToolButton {
public:
    EditButton(const QString& name, const ButtonOptions& options);

    // The index of the current mode.
    int Value() const { return m_mode; }
    // Ignores an index that names no mode.
    void SetValue(int mode);
    void SetModeEnabled(int mode, bool enabled);
    void SetModesOffered(bool offered);

    QSize sizeHint() const override;

    Event<> OnClick;
    Event<> OnChange;

private:
    QMenu* m_modes = nullptr;
    int m_mode = 0;
};
