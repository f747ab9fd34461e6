// The figures of one line of the stock alarms: how far an item's stock lies below its card's minimum (raised by a
// percentage, if asked) or above its maximum, in quantities and at the item's record price.
#pragma once

#include "core/types.h"

#include <optional>

// 0 to 100: the minimum report, the minimum raised by so many percent; -1: the maximum report.
using TAlarmPercent = int;
inline constexpr TAlarmPercent MaximumReport = -1;

struct AlarmLevels {
    TQuantity State = 0; // thousandths
    qint64 MinState = 0; // whole units of the card, 0 when not set
    qint64 MaxState = 0;
    TMoney Price = 0;
};

// A quantity to fill (or the excess) and what it is worth, rounded to the ten-thousandth.
struct AlarmGap {
    TQuantity Count = 0;
    TMoney Value = 0;
    bool operator==(const AlarmGap&) const = default;
};

struct AlarmRow {
    std::optional<TQuantity> Min; // shown only when set
    std::optional<TQuantity> Max;
    std::optional<AlarmGap> ToMin;
    std::optional<AlarmGap> ToRaisedMin;
    std::optional<AlarmGap> ToMax; // in the maximum report the excess over it
};

AlarmRow StockAlarmRow(const AlarmLevels& levels, TAlarmPercent percent);
