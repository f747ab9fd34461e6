// The colours that windows and printouts share, in the form in which the database stores them.
#pragma once

#include "core/definitions/code_table.h"

// 0x00BBGGRR: red in the lowest byte.
using TColor = quint32;

// Turns a stored colour into 0x00RRGGBB, as `QColor` takes it, and back.
constexpr quint32 SwapRedAndBlue(quint32 color)
{
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

inline constexpr TColor WindowTextColor = 0x000000;

// The caption of an input, by "is filled and valid".
inline constexpr CodeTable<bool, TColor, 2> RequiredColors{{0x0000C0, WindowTextColor}};

// The text of a date or a value, by "passes its check".
inline constexpr CodeTable<bool, TColor, 2> ValueColors{{0x0000FF, WindowTextColor}};

// The classes of printout labels; a firm chooses a colour for each of the six, kept in `state` under its number.
enum class TPrintColor { Black, Formal, Payment, DatesAndPlaces, TableHeader, Remarks, Additional };
using TPrintColors = CodeTable<TPrintColor, TColor, 7>;

// The defaults.
inline constexpr TPrintColors PrintColors{{0x000000, 0x008000, 0x008000, 0xFF0000, 0x800000, 0x008000, 0x008000}};
