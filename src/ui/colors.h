// The colours that carry a meaning on the screen.
#pragma once

#include <QColor>

class QWidget;

inline constexpr QColor ErrorColor{0xC0, 0x00, 0x00};
// Pure red, where a window asks for red rather than the dark red of errors: a search text that finds nothing, a
// warning.
inline constexpr QColor AlertColor{0xFF, 0x00, 0x00};
inline constexpr QColor NewRecordColor{0x80, 0x00, 0x00};
inline constexpr QColor HeadingColor{0x00, 0x00, 0x80};
inline constexpr QColor InfoBackground{0xFF, 0xFF, 0xE1};
inline constexpr QColor SearchBackground{0xD4, 0xE6, 0xFF};

// An invalid colour, QColor(), gives the widget its usual text colour back.
void SetTextColor(QWidget* widget, const QColor& color);
// The ground of an edit, a list or a drop-down.
void SetBackground(QWidget* widget, const QColor& color);
