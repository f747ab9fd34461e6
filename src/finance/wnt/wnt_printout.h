// The printout of a WNT internal invoice.
#pragma once

#include "core/types.h"

void PrintDocInvoiceUe(TId invoiceId);
