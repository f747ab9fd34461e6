#include "data/documents/document_link_sql.h"

Sql DocumentLinkJoins()
{
    return Sql(" left join documentorder DO on DO.DocumentId=D.Id left join ordercard O on O.Id=DO.OrderId"
               " left join documentagent DA on DA.DocumentId=D.Id left join agent A on A.Id=DA.AgentId"
               " left join documentemployer DL on DL.DocumentId=D.Id left join employer L on L.Id=DL.EmployerId"
               " left join documentextention E on E.DocumentId=D.Id"
               " left join documentcommision DM on DM.DocumentId=D.Id left join commision M on M.Id=DM.CommisionId"
               " left join commcode T on T.Id=M.CommCodeId"
               " left join documentstock DK on DK.DocumentId=D.Id left join stock K on K.Id=DK.StockId"
               " left join documentreference DQ on DQ.DocumentId=D.Id left join document Q on Q.Id=DQ.ReferenceId"
               " left join stock QS on QS.Id=Q.StockId"
               " left join documentinvoice DI on DI.DocumentId=D.Id left join invoice V on V.Id=DI.InvoiceId"
               " left join documentexinvoice DZ on DZ.DocumentId=D.Id left join exinvoice Z on Z.Id=DZ.InvoiceId");
}
