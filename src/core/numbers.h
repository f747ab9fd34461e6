// Exact arithmetic on scaled integers, and their texts.
#pragma once

#include "core/types.h"

#include <optional>

// Holds the product of any two figures. Widen the first factor: RoundDiv(Wide(a) * b * c, d).
__extension__ using Wide = __int128;

// The quotient rounded half away from zero. A zero divisor gives 0; a result beyond 64 bits raises an Error.
qint64 RoundDiv(Wide dividend, Wide divisor);
// The same, but rounded as the server's floor(x + 0.5) is: a negative half goes up.
qint64 FloorHalfDiv(Wide dividend, Wide divisor);
// a × b ÷ divisor, rounded once as RoundDiv does.
qint64 MulDiv(qint64 a, qint64 b, qint64 divisor);

TMoney RoundToHundredths(TMoney value);
// Quantity × price in ten-thousandths, exactly as the server values stock.
TMoney StockValue(TQuantity count, TMoney price);

// With a zero argument, the larger of the two.
qint64 GreatestCommonDivisor(qint64 a, qint64 b);

inline constexpr QChar ThousandsSeparator = QChar::Nbsp;

// "1 234,50" for a value that holds `heldDecimals` decimals, rounded or padded to `shownDecimals`.
QString FormatFixed(qint64 value, int heldDecimals, int shownDecimals);
QString FormatDecimal1(TPercent value);
QString FormatDecimal2(TMoney value);
QString FormatDecimal3(TQuantity value);
QString FormatDecimal3OrEmpty(TQuantity value);
QString FormatDecimal4(TMoney value);
QString FormatDecimal6(TRate value);

// Reads "1 234,5" or "1234.5" into a value holding `heldDecimals` decimals; further decimals are rounded.
std::optional<qint64> ParseFixed(QStringView text, int heldDecimals);

// An empty text is 0; any other text that is not an integer raises an Error.
qint64 TextToInt64(QStringView text);

QString ZeroPadInt(qint64 value, int width);
// 1 is "a", 26 "z", 27 "aa"; 0 is empty.
QString NumberToLetters(qint64 number);
// ".c" for 3; empty for 0.
QString NumberToLetterSuffix(qint64 number);
// "3.4.5" for a version packed one byte per part.
QString VersionToText(qint64 version);
// "25:01:01": hours are not wrapped into days.
QString SecondsToTimeText(TSeconds seconds);
