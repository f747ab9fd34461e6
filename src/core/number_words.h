// Whole amounts in words, for invoices and cash vouchers. Every word is followed by a blank.
#pragma once

#include <QString>

QString NumberToWordsPl(qint64 value);
QString NumberToWordsEn(qint64 value);
