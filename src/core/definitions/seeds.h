// The VAT rates, units and currency with which a new database starts.
#pragma once

#include "core/types.h"

#include <QString>

#include <array>

struct TVatInfo {
    QString FisCode; // The letter under which a fiscal printer knows the rate.
    QString Code;
    TPercent Percent;
};

struct TUnitInfo {
    QString Code;
    QString ExtCode; // The international code.
    QString Name;
    TSeconds Time; // 0 unless it is a unit of time.
    bool Enabled;
};

struct TValutInfo {
    QString Code;
    QString Name;
    bool Base;
};

extern const std::array<TVatInfo, 6> VatInfoTable;
extern const std::array<TUnitInfo, 14> UnitInfoTable;
extern const std::array<TValutInfo, 1> ValutInfoTable;
