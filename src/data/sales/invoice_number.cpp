#include "data/sales/invoice_number.h"

#include "core/dates.h"
#include "core/numbers.h"

QString GetInvoiceSymbol(TInvoiceType type, bool isCorrection)
{
    return InvoiceInfoTable[type].Symbol + (isCorrection ? "K" : "");
}

QString GetInvoiceTitle(TInvoiceType type, bool isCorrection)
{
    return InvoiceInfoTable[type].Name + (isCorrection ? " korygująca" : "");
}

Sql InvoiceNumberColumns(SqlFormat<> alias)
{
    return Sql("%0:s.InvoiceType,%0:s.CorectedId<>0,%0:s.Number,%0:s.Code,%0:s.RegDate", Sql(alias));
}

QString FormatInvoiceNumber(const InvoiceNumber& number)
{
    const QString series = number.Code.isEmpty() ? QString() : number.Code + '/';
    return GetInvoiceSymbol(number.Type, number.IsCorrection) + '/' + ZeroPadInt(number.Number, 5) + '/' + series +
           ZeroPadInt(YearOf(number.RegDate), 4);
}
