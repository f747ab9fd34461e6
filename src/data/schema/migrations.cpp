#include "data/schema/migrations.h"

#include "core/definitions/kinds.h"
#include "core/definitions/rights.h"
#include "core/definitions/seeds.h"
#include "core/session.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/technology/card_lines.h"

#include <map>

namespace {

constexpr char ItemLevels[] = "vocabulary4 D,vocabulary3 C,vocabulary2 B,vocabulary1 A";
constexpr char ItemLevelLinks[] = "C.Id=D.Parent and B.Id=C.Parent and A.Id=B.Parent";

struct ChainedInvoice {
    TId Prev = 0;
    TInvoiceType Type = TInvoiceType::FZ;
    TId Next = 0; // the newest invoice that follows it directly
    TId Last = 0; // the newest invoice that follows it at all
};

std::map<TId, ChainedInvoice> LoadInvoiceChains()
{
    std::map<TId, ChainedInvoice> invoices;
    for (const auto& [id, prev, type] :
         SelectAll<TId, TId, TInvoiceType>("select Id,PrevInvoiceId,InvoiceType from invoice order by Id")) {
        invoices[id] = {.Prev = prev, .Type = type};
        if (prev < id && invoices.contains(prev))
            invoices[prev].Next = id;
        for (TId later = id, earlier = prev; earlier < later && invoices.contains(earlier);) {
            invoices[earlier].Last = id;
            later = std::exchange(earlier, invoices[earlier].Prev);
        }
    }
    return invoices;
}

void SetRowKinds(const Sql& table)
{
    Execute("update %s R,%s set R.Pmr=case A.WordType when %d then %d when %d then %d else %d end"
            " where D.Id=R.VocabularyId and %s",
            table, Sql(ItemLevels), TIndexKind::Operation, TPmr::Employee, TIndexKind::ExternalService,
            TPmr::ExternalService, TPmr::Material, Sql(ItemLevelLinks));
}

// Rows of an order that share a position are alternatives of one another, and are numbered from 1.
void NumberAlternatives()
{
    std::map<int, TDatabaseIdArray> idsByNumber;
    struct Run {
        std::tuple<TId, TId, int> Position;
        TId FirstId = 0;
        int Length = 0;
    } materials, operations;

    for (const auto& [commisionId, id, parentId, weight, pmr] :
         SelectAll<TId, TId, TId, int, TPmr>("select CommisionId,Id,ParentId,Weight,Pmr from commisionrequest order by "
                                             "CommisionId,ParentId,Weight,Id")) {
        Run& run = pmr == TPmr::Material ? materials : operations;
        const std::tuple position(commisionId, pmr == TPmr::Material ? parentId : 0, weight);
        if (run.Length == 0 || run.Position != position) {
            run = {position, id, 1};
            continue;
        }
        if (run.Length == 1)
            idsByNumber[1].push_back(run.FirstId);
        idsByNumber[++run.Length].push_back(id);
    }
    for (const auto& [number, ids] : idsByNumber)
        Execute("update commisionrequest set Ext=%d where Id in (%s)", number, ids);
}

// A card used to carry both quantities in one row and to be found by its item. The template's quantity and flag come
// in the columns ParentId and Waste, and ParentId then holds the new card's id until every card has moved.
void SplitTechnologyCards()
{
    const auto cards =
        SelectAll<TId, qint64>("select N.LimitId,greatest(ifnull(max(L.Count),1),1) from limitcontent N"
                               " left join limits L on L.VocabularyId=N.LimitId group by N.LimitId order by N.LimitId");
    Execute("delete from limits");
    for (const auto& [itemId, count] : cards) {
        const TId cardId = Insert("insert into limits set VocabularyId=%d, Template=0, Count=%d", itemId, count);
        const TId templateId = Insert("insert into limits set VocabularyId=%d, Template=1, Count=%d", itemId, count);
        Execute("insert into limitcontent (LimitId,VocabularyId,Weight,Pmr,NoMul,Count,ParentId)"
                " select 0,VocabularyId,Weight,Pmr,Waste,ParentId,%d from limitcontent where LimitId=%d order by Id",
                templateId, itemId);
        Execute("update limitcontent set LimitId=0, ParentId=%d where LimitId=%d", cardId, itemId);
    }
    Execute("update limitcontent set LimitId=ParentId, Waste=0, ParentId=0");
    Execute("delete from limitcontent where Count=0");
}

// Moves the employee of labour documents to records of their lines. `lines` selects the lines that lack a record.
void AddOperationRecords(const Sql& insertSelect, const Sql& lines)
{
    const auto documentIds = SelectAll<TId>("select distinct D.Id %s", lines);
    if (documentIds.empty())
        return;
    Execute("%s %s", insertSelect, lines);
    Execute("delete from documentemployer where DocumentId in (%s)", documentIds);
}

} // namespace

// The link used to point back; now a prepaid or pro forma invoice points at the invoice that settled it.
void MigrateInvoiceChains()
{
    const auto invoices = LoadInvoiceChains();
    const auto settling = [&](TId id) {
        const bool settles = id && invoices.at(id).Type != TInvoiceType::FZ && invoices.at(id).Type != TInvoiceType::FP;
        return settles ? id : 0;
    };
    for (const auto& [id, invoice] : invoices) {
        TId link = 0;
        if (invoice.Type == TInvoiceType::FZ)
            link = settling(invoice.Last);
        else if (invoice.Type == TInvoiceType::FP)
            link = settling(invoice.Next);
        if (link != invoice.Prev)
            Execute("update invoice set PrevInvoiceId=%d where Id=%d", link, id);
    }
}

// Makes room for external services among the kinds of items, warehouses and documents.
void MigrateKindNumbers()
{
    Execute("update vocabulary1 set WordType=7 where WordType=5");
    Execute("update document set DocType=DocType+5 where DocType>=25");
    Execute("update stock set StockType=StockType+1 where StockType>=7");
    Execute("update stock set StockType=7 where StockType=5");
    Execute("update state set Sub=7 where Id=%d and Sub=5", StateGroups::Valuation);
    Execute("update state set Sub=Sub+5 where Id=%d and Sub>=25 and Sub<=27", StateGroups::DocumentNumbers);
    const TDefStockInfo& services = DefStockTable[TStockType::UOB];
    Execute("insert into stock set Code='%s', Name='%s', StockType=%d", services.Symbol, services.Name,
            TStockType::UOB);
}

void SetUnitTimes()
{
    Execute("update unit set Time=3600 where Code='h' and Name='Godziny'");
    Execute("update unit set Time=60 where Code='min' and Name='Minuty'");
    constexpr std::pair<const char*, TSeconds> OperationUnits[] = {{"h", 3600}, {"godz", 3600}, {"kw", 900},
                                                                   {"min", 60}, {"sek", 1},     {"s", 1}};
    for (const auto& [code, seconds] : OperationUnits) {
        Execute("update unit U,%s set U.Time=%d where U.Code='%s' and D.UnitId=U.Id and %s and A.WordType=%d",
                Sql(ItemLevels), seconds, code, Sql(ItemLevelLinks), TIndexKind::Operation);
    }
}

void MigrateTechnologyCards()
{
    Execute("update commisionrequest set Weight=999 where Weight=0");
    SetRowKinds(Sql("commisionrequest"));
    NumberAlternatives();
    SetRowKinds(Sql("limitcontent"));
    SplitTechnologyCards();

    // RequestId comes in holding an item's id; left so, it would point at an unrelated requirement.
    Execute("update commisioncontent N set N.RequestId=ifnull((select min(R.Id) from commisionrequest R"
            " where R.VocabularyId=N.RequestId and R.CommisionId=N.CommisionId),0)");
    for (const char* formula : {"FormulaE", "FormulaM", "FormulaH", "FormulaD"})
        Execute("update algoritm set %0:s=replace(%0:s,'!ROB','!OPR')", Sql::Trusted(formula));
}

// Runs twice in one upgrade; the second time it finds nothing to do.
void MigrateOperationRecords()
{
    const Sql documentLines("from document D join documentcommision DM on DM.DocumentId=D.Id"
                            " join commision M on M.Id=DM.CommisionId join flow F on F.DocumentId=D.Id");
    AddOperationRecords(
        Sql("insert into operationflow (FlowId,EmployerId,OprNominator,OprDenominator,NoMul,Pmr)"
            " select F.Id,ifnull(E.EmployerId,0),if(R.Id is null,1000,M.Count),ifnull(R.Count,F.Count),"
            "R.NoMul<=>1,ifnull(R.Pmr,%d)",
            TPmr::Employee),
        Sql("%s join commisioncontent N on N.FlowId=F.Id left join commisionrequest R on R.Id=N.RequestId"
            " left join documentemployer E on E.DocumentId=D.Id left join operationflow P on P.FlowId=F.Id"
            " where D.DocType=%d and D.Corect=0 and P.FlowId is null",
            documentLines, TDocType::PPN));
    AddOperationRecords(
        Sql("insert into operationout"
            " (FlowId,CommisionId,RequestId,EmployerId,OprNominator,OprDenominator,NoMul,Pmr,TimeStart,Time)"
            " select F.Id,M.Id,ifnull(R.Id,0),E.EmployerId,if(R.Id is null,1000,M.Count),coalesce(R.Count,FR.Count,0),"
            "R.NoMul<=>1,ifnull(R.Pmr,%d),8*60*60,round(U.Time*F.Count/1000)",
            TPmr::Employee),
        Sql("%s join documentemployer E on E.DocumentId=D.Id join vocabulary4 V on V.Id=F.VocabularyId"
            " join unit U on U.Id=V.UnitId left join flow FR on FR.Id=F.ReferenceId"
            " left join commisioncontent N on N.FlowId=FR.Id left join commisionrequest R on R.Id=N.RequestId"
            " left join operationout P on P.FlowId=F.Id where D.DocType=%d and D.Corect=0 and P.FlowId is null",
            documentLines, TDocType::RPN));
}

// The running part grows from four digits to five. Highest first, or a new number could meet an old one.
void WidenCommisionNumbers()
{
    Execute("update commision set Number=floor(Number/10000)*100000+mod(Number,10000) order by Number desc");
}

void CreateStockDetailRows()
{
    Execute(
        "insert into detail (ContentId,FlowId,VocabularyId,Count,Kind) select Id,0,0,Count,2 from content order by Id");
    Execute("delete from remanent");
}

// A text line of an invoice used to find its text by a negative text type in place of the item's id.
void MoveInvoiceTextLines()
{
    for (const auto& [id, text] :
         SelectAll<TId, QString>("select N.Id,T.Info from invoicetext T,invoicecontent N"
                                 " where N.VocabularyId<=0 and T.InvoiceId=N.InvoiceId and T.TextType=N.VocabularyId"))
        Execute("update invoicecontent set VocabularyId=0, AltName='%s' where Id=%d", text, id);
    Execute("delete from invoicetext where TextType<=0");
}

void SetOperationWaste()
{
    Execute("update limitcontent set Waste=Count where Pmr=%d", TPmr::EmployeeAndMachine);
    Execute("update commisionrequest set Waste=Count where Pmr=%d", TPmr::EmployeeAndMachine);
}

// Users could work with every object before rights to single ones came.
void GrantUserAreas()
{
    const auto grantAll = [](const Sql& table, TAreaKind kind) {
        Execute("insert into userarea (UserId,AreaId,Kind) select U.Id,S.Id,%d from user U,%s S where U.Id<>%d", kind,
                table, AdministratorId);
    };
    grantAll(Sql("stock"), TAreaKind::Warehouse);
    grantAll(Sql("invoicecode"), TAreaKind::InvoiceCode);
    grantAll(Sql("paymentcode"), TAreaKind::PaymentSource);
}

void SetFiscalAndExternalCodes()
{
    for (const TVatInfo& vat : VatInfoTable)
        Execute("update vat set FisCode='%s' where Code='%s'", vat.FisCode, vat.Code);
    for (const TUnitInfo& unit : UnitInfoTable)
        Execute("update unit set ExtCode='%s' where Code='%s'", unit.ExtCode, unit.Code);
    Execute("update unit set ExtCode=Code where ExtCode=''");
}

void SetPurchaseIncomeDates()
{
    Execute("update exinvoice set IncDate=RegDate where IncDate=0");
}

void SetOrderPayers()
{
    Execute("update ordercard set PayAgentId=AgentId where PayAgentId=0");
    Execute("update emordercard set PayAgentId=AgentId where PayAgentId=0");
}
