#include "core/numbers.h"

#include "core/result.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <numeric>

namespace {

bool Fits(Wide value)
{
    return value >= std::numeric_limits<qint64>::min() && value <= std::numeric_limits<qint64>::max();
}

qint64 Narrow(Wide value)
{
    if (!Fits(value))
        throw Error("Wynik obliczenia przekracza dopuszczalny zakres");
    return static_cast<qint64>(value);
}

Wide Magnitude(Wide value)
{
    return value < 0 ? -value : value;
}

Wide PowerOfTen(qsizetype exponent)
{
    Wide power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

Wide RoundedQuotient(Wide dividend, Wide divisor)
{
    const Wide quotient = (Magnitude(dividend) + Magnitude(divisor) / 2) / Magnitude(divisor);
    return (dividend < 0) != (divisor < 0) ? -quotient : quotient;
}

} // namespace

qint64 RoundDiv(Wide dividend, Wide divisor)
{
    return divisor == 0 ? 0 : Narrow(RoundedQuotient(dividend, divisor));
}

qint64 FloorHalfDiv(Wide dividend, Wide divisor)
{
    if (divisor == 0)
        return 0;
    if (divisor < 0)
        return FloorHalfDiv(-dividend, -divisor);
    const Wide shifted = dividend + divisor / 2;
    return Narrow(shifted / divisor - (shifted % divisor < 0 ? 1 : 0));
}

qint64 MulDiv(qint64 a, qint64 b, qint64 divisor)
{
    return RoundDiv(Wide(a) * b, divisor);
}

TMoney RoundToHundredths(TMoney value)
{
    return Narrow(RoundedQuotient(value, Hundredth) * Hundredth);
}

TMoney StockValue(TQuantity count, TMoney price)
{
    return FloorHalfDiv(Wide(count) * price, QuantityScale);
}

qint64 GreatestCommonDivisor(qint64 a, qint64 b)
{
    return a == 0 || b == 0 ? std::max(a, b) : std::gcd(a, b);
}

QString FormatFixed(qint64 value, int heldDecimals, int shownDecimals)
{
    const Wide shown = shownDecimals == heldDecimals
                           ? value
                           : RoundedQuotient(value * PowerOfTen(shownDecimals), PowerOfTen(heldDecimals));

    // Written from the right into one buffer, since a printout formats every figure of a long table; in 64 bits
    // where the figure fits, which is much quicker than in 128.
    constexpr int MostDecimals = 18;
    const Wide magnitude = Magnitude(shown);
    quint64 fraction = 0;
    quint64 whole = 0;
    if (magnitude <= std::numeric_limits<quint64>::max() && shownDecimals <= MostDecimals) {
        const auto narrow = static_cast<quint64>(magnitude);
        const auto unit = static_cast<quint64>(PowerOfTen(shownDecimals));
        fraction = narrow % unit;
        whole = narrow / unit;
    } else {
        const Wide unit = PowerOfTen(shownDecimals);
        fraction = static_cast<quint64>(magnitude % unit);
        whole = static_cast<quint64>(magnitude / unit);
    }
    QChar text[28 + MostDecimals];
    QChar* start = std::end(text);
    for (int decimal = 0; decimal < std::min(shownDecimals, MostDecimals); ++decimal, fraction /= 10)
        *--start = QChar(static_cast<char16_t>(u'0' + fraction % 10));
    if (shownDecimals > 0)
        *--start = u',';
    for (int digits = 0; digits == 0 || whole > 0; ++digits, whole /= 10) {
        if (digits > 0 && digits % 3 == 0)
            *--start = ThousandsSeparator;
        *--start = QChar(static_cast<char16_t>(u'0' + whole % 10));
    }
    if (shown < 0)
        *--start = u'-';
    return QString(start, std::end(text) - start);
}

QString FormatDecimal1(TPercent value)
{
    return FormatFixed(value, 1, 1);
}

QString FormatDecimal2(TMoney value)
{
    return FormatFixed(value, 4, 2);
}

QString FormatDecimal3(TQuantity value)
{
    return FormatFixed(value, 3, 3);
}

QString FormatDecimal3OrEmpty(TQuantity value)
{
    return value == 0 ? QString() : FormatDecimal3(value);
}

QString FormatDecimal4(TMoney value)
{
    return FormatFixed(value, 4, 4);
}

QString FormatDecimal6(TRate value)
{
    return FormatFixed(value, 6, 6);
}

std::optional<qint64> ParseFixed(QStringView text, int heldDecimals)
{
    constexpr int MostDigits = 28; // keeps the scaled value inside Wide

    text = text.trimmed();
    const bool negative = text.startsWith('-');
    Wide digits = 0;
    int digitCount = 0;
    std::optional<int> decimals;
    for (const QChar character : text.mid(negative ? 1 : 0)) {
        if (character >= '0' && character <= '9' && digitCount < MostDigits) {
            digits = digits * 10 + character.digitValue();
            ++digitCount;
            if (decimals)
                ++*decimals;
        } else if ((character == ',' || character == '.') && !decimals) {
            decimals = 0;
        } else if (!character.isSpace()) {
            return std::nullopt;
        }
    }
    const Wide value = RoundedQuotient(digits * PowerOfTen(heldDecimals), PowerOfTen(decimals.value_or(0)));
    if (digitCount == 0 || !Fits(value))
        return std::nullopt;
    return static_cast<qint64>(negative ? -value : value);
}

qint64 TextToInt64(QStringView text)
{
    bool isNumber = false;
    const qint64 value = text.toLongLong(&isNumber);
    if (!isNumber && !text.isEmpty())
        throw Error(QString("\"%1\" nie jest liczbą całkowitą").arg(text));
    return value;
}

QString ZeroPadInt(qint64 value, int width)
{
    return QString::number(value).rightJustified(width, '0');
}

QString NumberToLetters(qint64 number)
{
    QString letters;
    for (; number > 0; number = (number - 1) / 26)
        letters.prepend(QChar(static_cast<char16_t>('a' + (number - 1) % 26)));
    return letters;
}

QString NumberToLetterSuffix(qint64 number)
{
    return number > 0 ? '.' + NumberToLetters(number) : QString();
}

QString VersionToText(qint64 version)
{
    return QString("%1.%2.%3").arg(version >> 16).arg((version >> 8) & 0xFF).arg(version & 0xFF);
}

QString SecondsToTimeText(TSeconds seconds)
{
    if (seconds < 0)
        return '-' + SecondsToTimeText(-seconds);
    return QString("%1:%2:%3").arg(seconds / 3600).arg(ZeroPadInt(seconds / 60 % 60, 2), ZeroPadInt(seconds % 60, 2));
}
