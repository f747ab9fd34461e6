// The voucher of a cash payment: KP for money taken in, KW for money paid out.
#pragma once

#include "core/types.h"

class TAPrintComposite;

void PrintDocKPW(TId paymentId);
void AppendDocKPW(TAPrintComposite& composite, TId paymentId);
