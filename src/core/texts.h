// Small text procedures. For padding use QString's leftJustified and rightJustified.
#pragma once

#include "core/types.h"

// "ZL-0000015-A": the number of a production order, a customer or supplier order, or an offer.
QString FormatCommisionNumber(const QString& symbol, qint64 number, const QString& code);
// "12 3456 7890 ...": a 26-digit account number in its usual groups.
QString FormatBankAccount(QString account);
QString DigitsOnly(QString text);

// "1,2,3", for ids that travel as text, as in messages and stored settings.
QString IdArrayToText(const TDatabaseIdArray& ids);
// A piece that is not a number gives 0; a trailing comma adds nothing.
TDatabaseIdArray TextToIdArray(const QString& text);
