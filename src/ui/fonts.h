// The fonts that carry a meaning on the screen.
#pragma once

#include <QFont>

// The fixed-pitch face of codes and figures; the size and style stay.
inline void SetCourierFont(QFont& font)
{
    font.setFamily("Courier New");
    font.setStyleHint(QFont::TypeWriter);
}
