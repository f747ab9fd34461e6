#include "support/purchase_register.h"

#include "core/sql/sql.h"
#include "support/master_data.h"

TId AddPurchaseInvoice(const TestPurchaseInvoice& invoice)
{
    TMoney gross = 0;
    for (const TestRegisterLine& line : invoice.Lines)
        gross += line.Net + line.PayVat;
    const TId id = Insert("insert into exinvoice (Cor,AgentId,Code,RegDate,VatDate,IncDate,PayDate,Brutto,Info)"
                          " values (%0:d,%1:d,'%2:s',%3:d,%3:d,%3:d,%3:d,%4:d,'')",
                          invoice.IsCorrection ? 1 : 0, invoice.AgentId, invoice.Code, invoice.Date, gross);
    for (const TestRegisterLine& line : invoice.Lines)
        Insert("insert into exinvoicecontent (ExInvoiceId,CodeId,R,VatId,Netto,PayVat,BackVat,Info)"
               " values (%d,%d,%d,%d,%d,%d,%d,'')",
               id, line.CodeId, line.FixedAsset ? 1 : 0, VatId(line.Vat), line.Net, line.PayVat, line.BackVat);
    return id;
}
