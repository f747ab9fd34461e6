#include "support/ledger.h"

#include "data/admin/state.h"
#include "data/documents/document_header.h"
#include "data/documents/document_lines.h"
#include "data/stocktaking/differences.h"
#include "support/database.h"
#include "support/master_data.h"

namespace {

using enum TDocType;

struct Family {
    TDocTypes Kinds;
    RegisterFunction Register;
    RegisterFunction Correct = RegisterPZQ; // refuses the kinds that have no correction
};

constexpr Family Families[] = {
    {{PZ, ZU}, RegisterPZ, RegisterPZQ},
    {PK, RegisterPK, RegisterPZQ},
    {WZZ, RegisterWZZ, RegisterWZZQ},
    {{WZ, SU}, RegisterWZ, RegisterWZQ},
    {PZZ, RegisterPZZ, RegisterPZZQ},
    {{RW, RWD, RU, RZ}, RegisterRW, RegisterRWQ},
    {{ZW, ZWR, PO, PWR, PB}, RegisterZW, RegisterZWQ},
    {{PP, PW, ZPP, ZPW}, RegisterPPW, RegisterPPWQ},
    {RWN, RegisterRWN, RegisterMWQ},
    {ZWN, RegisterZWN, RegisterMPQ},
    {{MW, PZL}, RegisterMW, RegisterMWQ},
    {MP, RegisterMP, RegisterMPQ},
    {MMMinus, RegisterMM},
    {{INW, REM}, RegisterINW},
};

const Family& FamilyOf(TDocType kind)
{
    const auto* family = std::ranges::find_if(Families, [&](const Family& each) { return each.Kinds.Has(kind); });
    return family == std::end(Families) ? Families[0] : *family;
}

TId AgentNamed(const QString& code, const QString& name)
{
    const TId id = SelectValue("select Id from agent where Code='%s'", code);
    return id != 0 ? id : AddAgent(code, name);
}

// `m` is every row outside the year change, with `s` = 1 for a kind that brings goods in and -1 for the others.
constexpr auto Movements = "with m as (select F.*,D.StockId,D.DocType,D.Corect,"
                           "if(D.DocType in (2,3,5,9,12,14,19,20,23,24,26,27),-1,1) s "
                           "from flow F join document D on D.Id=F.DocumentId where D.DocType not in (0,32)) ";

constexpr std::pair<const char*, const char*> Invariants[] = {
    {"the rows add up to the lots, in quantity and in value",
     R"(select StockId,VocabularyId from (select StockId,VocabularyId,s*Count q,
        s*floor(0.001*Count*Price+0.5)+Difference v from m where Kind<2 union all
        select StockId,VocabularyId,-Count,-floor(0.001*Count*Price+0.5) from content) x
        group by 1,2 having sum(q)<>0 or sum(v)<>0)"},
    {"a lot is its portions, and has a stock card",
     R"(select Id from content N where Count<=0 or Price<0
        or not Count<=>(select sum(Count) from detail where ContentId=N.Id)
        or (StockId,VocabularyId) not in (select StockId,VocabularyId from edge))"},
    {"a portion is its rows",
     R"(select Id from detail L where Count<0 or Count>0 and ContentId not in (select Id from content)
        or Kind<2 and (Count<>(select sum(s*Count) from m where DetailId=L.Id)
        or 1<>(select count(*) from flow where DetailId=L.Id and Kind=0)))"},
    {"a row's kind follows its sign",
     R"(select Id from m where Count=0 or Kind<>if(DocType in (17,23,24),2,s*Count<0)
        or if(Kind=2,DetailId<>0,DetailId not in (select Id from detail)))"},
    {"open quantities follow reductions and returns",
     R"(select Id from m F left join (select R.ReferenceId Source,sum(least(R.Count,0)) Reduced,
         sum(if(R.Count<0,0,if(Q.DocType in (2,4,24),R.ActualCount,R.Count))) Returned
         from flow R join document Q on Q.Id=R.DocumentId where R.ReferenceId>0 group by 1) T on T.Source=F.Id
        where Count>0 and DisposedCount<0 or ActualCount<>Count+ifnull(Reduced,0)
        or DisposedCount<>ActualCount-ifnull(Returned,0))"},
    {"rows refer to the right rows and documents",
     R"(select F.Id from m F left join flow T on T.Id=F.ReferenceId
        left join documentreference R on R.DocumentId=F.DocumentId and F.Corect
        where if(F.Corect and F.Count<0 or F.DocType in (2,4,6,7,8,10,13,21,22,24),
        not T.VocabularyId<=>F.VocabularyId,F.ReferenceId<>0)
        or F.Corect and F.Count<0 and R.ReferenceId not in (T.DocumentId,T.DoqumentId)
        or F.DoqumentId<>if(F.Corect and (F.Count>0 or F.DocType=17),R.ReferenceId,0))"},
    {"a correction matches its document, and trade has a contractor",
     R"(select D.Id from document D left join documentreference R on R.DocumentId=D.Id
        left join document Q on Q.Id=R.ReferenceId
        where D.Corect and not (Q.Corect,Q.DocType,Q.StockId)<=>(0,D.DocType,D.StockId)
        or D.DocType in (1,2,3,4,23,25) and D.Id not in (select DocumentId from documentagent))"},
    {"exactly the positive rows of WZ and SU have sale terms",
     R"(select Id from m where (DocType in (3,23) and Count>0)<>(Id in (select FlowId from ordercontent)))"},
    {"a customer order's lines follow their rows",
     R"(select R.Id from orderrequest R join ordercard O on O.Id=R.OrderId join agent G on G.Id=O.AgentId
        where G.H=0 and R.Done<>(select ifnull(sum(F.DisposedCount),0) from ordercontent N
        join flow F on F.Id=N.FlowId where N.OrderId=O.Id and F.VocabularyId=R.VocabularyId))"},
    {"a production order follows its receipts",
     R"(select Id from commision M where Done<>(select ifnull(sum(m.Count),0) from m join documentcommision C
        using (DocumentId) where C.CommisionId=M.Id and m.DocType in (15,16,28,29)))"},
    {"a reservation has one consumer and one source",
     R"(select Id from reservationwait where Count<0 or (OrderId>0)+(CommisionId>0)<>1
        or (ExOrderId>0)+(ExCommisionId>0)+(ExStockId>0)<>1)"},
    {"numbers are unique in a series and a year",
     R"(select min(Id) from document where DocType not in (0,32) group by if(Corect,255,DocType),Number,
        year('1899-12-30'+interval RegDate day) having count(*)>1)"},
};

} // namespace

TFlowItem LineOf(TId itemId, TQuantity count, TMoney price)
{
    return {.VocabularyId = itemId, .Count = count, .Price = price};
}

TFlowItem Against(TId documentId, int line, TQuantity count)
{
    TFlowItem against = ReturnLine(LoadDocumentFlowList({documentId}, TFlowMode::Actual).at(line));
    against.Count = count;
    return against;
}

TId Receive(TId stockId, TId itemId, TQuantity count, TMoney price)
{
    return Receive(stockId, {LineOf(itemId, count, price)});
}

TId Receive(TId stockId, const TFlowList& lines)
{
    return Post({.DocType = PZ, .StockId = stockId, .AgentId = TestSupplier(), .Lines = lines});
}

TId Issue(TId stockId, TId itemId, TQuantity count)
{
    return Issue(stockId, {LineOf(itemId, count)});
}

TId Issue(TId stockId, const TFlowList& lines)
{
    return Post({.DocType = WZ, .StockId = stockId, .AgentId = TestReceiver(), .Lines = lines});
}

TId TestSupplier()
{
    return AgentNamed("DOST", "Hurtownia Dostawca");
}

TId TestReceiver()
{
    return AgentNamed("ODB", "Sklep Odbiorca");
}

Result<RegisteredDocument> TryPost(const TDocument& document)
{
    return FamilyOf(document.DocType).Register(document);
}

Result<RegisteredDocument> TryCorrect(TId documentId, const TFlowList& lines)
{
    return CorrectionFunctionOf(documentId)({.ReferenceId = documentId, .Lines = lines});
}

RegisterFunction CorrectionFunctionOf(TId documentId)
{
    return FamilyOf(GetDocumentType(documentId).value_or(BZ)).Correct;
}

TId Post(const TDocument& document)
{
    return OrThrow(TryPost(document)).Id;
}

TId Correct(TId documentId, const TFlowList& lines)
{
    return OrThrow(TryCorrect(documentId, lines)).Id;
}

TQuantity StockCountOf(TId stockId, TId itemId)
{
    return SelectValue("select sum(Count) from content where StockId=%d and VocabularyId=%d", stockId, itemId);
}

TMoney StockValueOf(TId stockId, TId itemId)
{
    return SelectValue("select sum(floor(0.001*Count*Price+0.5)) from content where StockId=%d and VocabularyId=%d",
                       stockId, itemId);
}

void SetValuation(TIndexKind kind, TValuation method)
{
    SetStateValue({StateGroups::Valuation, static_cast<int>(kind)}, static_cast<int>(method));
}

QStringList LedgerViolations()
{
    QStringList violations;
    for (const auto& [name, select] : Invariants) {
        if (const QStringList rows = Rows(Sql::Trusted(QString(Movements) + select)); !rows.isEmpty())
            violations << QString(name) + ": " + rows.join(", ");
    }
    return violations;
}

void ExpectLedgerInvariants()
{
    EXPECT_EQ(LedgerViolations().join('\n'), "");
}
