// The number by which people know a customer's or a supplier's order.
#pragma once

#include <QString>

// "000015-ABC".
QString FormatOrderNumber(qint64 number, const QString& code);

// The yearly counter under the last two digits of the year: 250001 is the first of 2025.
qint64 OrderNumberOf(int year, qint64 counter);
