#include "orders/printouts/customer_paper_queries.h"

#include "core/sql/sql.h"

std::optional<CustomerPaperHeader> LoadCustomerPaperHeader(const CustomerPaperTables& tables, TId id)
{
    return SelectOne<CustomerPaperHeader>(
        "select O.Number,O.Code,O.AgentCode,ifnull(O.Info,''),O.DoneDate,"
        "G.Id,G.Name,ifnull(G.Adress,''),G.NIP,G.L,G.H,ifnull(G.PersonName,''),"
        "A.Id,A.Name,ifnull(A.Adress,''),A.NIP,A.L,A.H,ifnull(A.PersonName,''),ifnull(V.Code,'')"
        " from %s O join agent G on G.Id=O.PayAgentId join agent A on A.Id=O.AgentId"
        " left join valut V on V.Id=G.ValutId where O.Id=%d",
        Sql::Trusted(tables.Headers), id);
}

std::vector<CustomerPaperLine> LoadCustomerPaperLines(const CustomerPaperTables& tables, TId id, TId buyerId)
{
    return SelectAll<CustomerPaperLine>(
        "select trim(ifnull(S.Sign,'')),ifnull(D.Name,''),ifnull(U.Code,''),R.Count,R.Price,R.Discount,R.DoneDate,"
        "R.UseValut<>0,V.Id is not null,ifnull(V.Percent,0)"
        " from %s R left join vocabulary4 D on D.Id=R.VocabularyId left join unit U on U.Id=D.UnitId"
        " left join sign S on S.AgentId=%d and S.VocabularyId=R.VocabularyId left join vat V on V.Id=R.VatId"
        " where R.OrderId=%d order by R.Id",
        Sql::Trusted(tables.Lines), buyerId, id);
}
