#include "core/definitions/invoice_kind_texts.h"

TInvoiceInfo GetInvoiceKindTexts(TInvoiceType type, bool correction)
{
    const TInvoiceInfo& kind = InvoiceInfoTable[type];
    return correction ? TInvoiceInfo{kind.Symbol + "K", kind.Name + " korygująca"} : kind;
}
