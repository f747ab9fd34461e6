// The integers that every layer shares. Figures are scaled integers from the database to the screen.
#pragma once

#include <QString>

#include <vector>

using TId = qint64;       // key of a row; 0 means none
using TQuantity = qint64; // thousandths: 1.5 kg is 1500
using TMoney = qint64;    // ten-thousandths, for prices and amounts alike: 12.34 is 123400
using TPercent = qint64;  // tenths of a percent: 23 % is 230
using TRate = qint64;     // millionths, for exchange rates
using TDay = qint64;      // days since 1899-12-30; 0 means no date
using TSeconds = qint64;  // a duration, or a time of day from midnight

inline constexpr TQuantity QuantityScale = 1'000;
inline constexpr TMoney MoneyScale = 10'000;
inline constexpr TMoney Hundredth = 100; // the smallest coin; amounts are multiples of it
inline constexpr TPercent HundredPercent = 1'000;
inline constexpr TRate RateScale = 1'000'000;

using TDatabaseIdArray = std::vector<TId>;

// One entry of a look-up edit.
struct LookupItem {
    TId Id = 0;
    QString Short;
    QString Long;

    bool operator==(const LookupItem&) const = default;
};

using LookupList = std::vector<LookupItem>;
