// Every payment that settles one invoice.
#pragma once

#include "data/finance/payments.h"

void ShowPaymentHistory(const QString& invoiceText, const QString& valutCode, const QString& valutName,
                        TSettledInvoice which, TId invoiceId);
