// The VAT of a purchase register line: what the rate makes of the net, how far the supplier's figure may stray from
// it, and the deductible part. Amounts are in ten-thousandths and whole hundredths; the share is in hundredths of a
// percent, 10 000 being all of it.
#pragma once

#include "core/types.h"

inline constexpr qint64 WholeShare = 10'000;

// The net at the rate, rounded to the hundredth half away from zero; 0 without a positive rate.
TMoney VatOfNet(TMoney net, TPercent percent);
// Half a percent of the net, without its sign, at most 0,09.
TMoney VatTolerance(TMoney net);
// Without a positive rate the charged VAT must be 0; with one it may stray from the computed figure by the tolerance.
bool IsChargedVatValid(TMoney net, TPercent percent, TMoney payVat);
// The deductible part goes no further than the charged VAT: not above a positive one, not below any other.
bool IsDeductibleVatValid(TMoney payVat, TMoney backVat);
TMoney DeductibleVat(TMoney payVat, qint64 share);
// The share of the charged VAT that is deductible, within 0..100 %; all of it while nothing is charged.
qint64 DeductibleShare(TMoney payVat, TMoney backVat);
