#include "orders/printouts/supplier_paper_queries.h"

#include "core/sql/sql.h"

std::optional<SupplierPaperHeader> LoadSupplierPaperHeader(TId exOrderId)
{
    return SelectOne<SupplierPaperHeader>(
        "select O.Number,O.Code,A.Id,A.Name,ifnull(A.Adress,''),A.NIP,A.L,A.H,ifnull(A.PersonName,''),"
        "ifnull(A.Email,''),ifnull(O.Info,''),O.SendDate,ifnull(V.Code,'')"
        " from exordercard O join agent A on A.Id=O.AgentId left join valut V on V.Id=O.ValutId where O.Id=%d",
        exOrderId);
}

std::vector<SupplierPaperLine> LoadSupplierPaperLines(TId exOrderId, TId supplierId)
{
    return SelectAll<SupplierPaperLine>(
        "select trim(ifnull(S.Sign,'')),ifnull(D.Name,''),ifnull(U.Code,''),R.Count,R.Price,V.Id is not null,"
        "ifnull(V.Percent,0) from exorderrequest R left join vocabulary4 D on D.Id=R.VocabularyId"
        " left join unit U on U.Id=R.UnitId left join sign S on S.AgentId=%d and S.VocabularyId=R.VocabularyId"
        " left join catalogue K on K.VocabularyId=R.VocabularyId left join vat V on V.Id=K.VatId"
        " where R.OrderId=%d order by R.VocabularyId",
        supplierId, exOrderId);
}
