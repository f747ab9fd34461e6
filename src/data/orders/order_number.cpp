#include "data/orders/order_number.h"

#include "core/numbers.h"

QString FormatOrderNumber(qint64 number, const QString& code)
{
    return ZeroPadInt(number, 6) + '-' + code;
}

qint64 OrderNumberOf(int year, qint64 counter)
{
    constexpr qint64 NumbersPerYear = 10'000;
    return year % 100 * NumbersPerYear + counter;
}
