// Where the buttons of the speed bar stand, and the text in which that is stored.
#pragma once

#include <QString>

#include <vector>

inline constexpr int SpeedButtonSize = 32;
inline constexpr int SpeedButtonOffset = 2;
inline constexpr int SpeedBarHeight = 36;

struct SpeedButtonPlace {
    int Left = 0;
    bool Visible = true;
};

// One place for each button of the bar's only section.
using SpeedBarLayout = std::vector<SpeedButtonPlace>;

// Moves visible buttons to the right until none overlaps another; their order stays.
SpeedBarLayout WithoutOverlaps(SpeedBarLayout places);

// "section:button:top:left;" for every button; a hidden one lies below the bar.
QString SpeedBarText(const SpeedBarLayout& places);
// Entries that name no button are passed over.
SpeedBarLayout ApplySpeedBarText(SpeedBarLayout places, const QString& text);
