#include "sales/rules/invoice_dates.h"

bool InvoiceCalendar::AllowsRegDate(const InvoiceHeader& header) const
{
    return header.Id != 0 || header.RegDate >= WorkingDate;
}

bool InvoiceCalendar::AllowsVatDate(const InvoiceHeader& header) const
{
    return header.VatDate >= header.RegDate && !HasClosed(header.VatDate);
}

bool IsDocDateValid(const InvoiceHeader& header)
{
    return header.DocDate > 0 && header.DocDate <= header.RegDate;
}

bool IsPayDateValid(const InvoiceHeader& header)
{
    return header.PayDate >= header.RegDate;
}
