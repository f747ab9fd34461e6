#include "data/orders/order_number.h"

#include "core/numbers.h"

QString FormatOrderNumber(qint64 number, const QString& code)
{
    return ZeroPadInt(number, 6) + '-' + code;
}
