// The number by which people know a customer's or a supplier's order.
#pragma once

#include <QString>

// "000015-ABC".
QString FormatOrderNumber(qint64 number, const QString& code);
