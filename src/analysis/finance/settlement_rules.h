// What the settlements analysis works out for an invoice beside its query: how long its payment is overdue, and whether
// the chosen kinds of invoices keep it.
#pragma once

#include "core/types.h"

#include <QString>

#include <optional>

// The days from the payment date to today, negative while it is still ahead; none for an invoice that has nothing
// left to settle (or is overpaid), or that has no payment date, as a correction has none.
std::optional<qint64> OverdueDays(TMoney remainder, TDay payDate, TDay today);
// Where "Opóźnienie" sorts a row: by its days, those still ahead too, and below all the rows that have none.
qint64 OverdueSortKey(const std::optional<qint64>& days);

// The printout's period: "od ... do ... termin płatności przed ...", each part only when its date is given, or "cały".
QString SettlementPeriodText(TDay from, TDay to, TDay payDate);

// An overpaid invoice counts as unsettled.
bool IsShownSettlement(TMoney remainder, bool unsettled, bool settled);
