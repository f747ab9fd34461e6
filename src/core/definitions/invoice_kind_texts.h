// What a kind of sales document, or its correction, is called.
#pragma once

#include "core/definitions/kinds.h"

// "FV" and "Faktura VAT"; for a correction "FVK" and "Faktura VAT korygująca".
TInvoiceInfo GetInvoiceKindTexts(TInvoiceType type, bool correction);
