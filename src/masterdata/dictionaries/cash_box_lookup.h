// The look-up edits of the payment sources and of the cash boxes that the user may use.
#pragma once

#include "ui/edits/lookup_edit.h"

LookupOptions CashBoxLookup(const QString& hint);
LookupOptions PaymentSourceLookup(const QString& hint);
