#include "data/costing/order_cost.h"

#include "core/sql/sql.h"
#include "data/admin/firm_settings.h"
#include "data/items/item_sql.h"

namespace {

using enum TDocType;

TIndexKinds CountedKinds()
{
    using enum TIndexKind;
    const auto unless = [](TStaticKey leftOut, TIndexKinds kinds) {
        return GetStaticOption(leftOut) ? TIndexKinds{} : kinds;
    };
    return TIndexKinds{SemiProduct, Product} | unless(TStaticKey::PriceWithoutMaterials, {RawMaterial, Goods}) |
           unless(TStaticKey::PriceWithoutTools, Tool) | unless(TStaticKey::PriceWithoutServices, ExternalService) |
           unless(TStaticKey::PriceWithoutOperations, Operation);
}

// A line belongs to a document through either of two columns; an "or" of them would scan the table. So would the
// second column without its ">0", since it is 0 in nearly every row.
std::vector<CommisionFlowLine> LoadLines(TId commisionId, const Sql& condition)
{
    const auto linkedBy = [&](SqlFormat<> link) {
        return Sql("select Q.DocType,A.WordType,F.VocabularyId,F.ActualCount,F.DisposedCount,F.Price "
                   "from documentcommision M join document Q on Q.Id=M.DocumentId join flow F on %s %s "
                   "where M.CommisionId=%d and %s",
                   Sql(link), JoinItemLevels("F.VocabularyId"), commisionId, condition);
    };
    return SelectAll<CommisionFlowLine>("%s union all %s order by VocabularyId,Price,DocType",
                                        linkedBy("F.DocumentId=Q.Id"),
                                        linkedBy("F.DoqumentId>0 and F.DoqumentId=Q.Id and F.DocumentId<>Q.Id"));
}

} // namespace

std::optional<CommisionCost> GetCommisionCost(TId commisionId)
{
    // Labour measured in time costs what its work records say; a correction takes back those of the corrected line.
    const Sql isTimed("(DocType=%d and unit.Time<>0)", RPN);
    const Sql value("if(%s,if(Corect=1,-1,1)*floor(operationout.Time*WorkPrice/3600+0.5),"
                    "floor(0.001*flow.Count*flow.Price+0.5))",
                    isTimed);
    return SelectOne<CommisionCost>(
        "select commision.Count,commision.Done,greatest(0,sum(if(%s,if(DocType in (%s),-1,1)*%s,0))) from commision "
        "join documentcommision on documentcommision.CommisionId=commision.Id "
        "join document on document.Id=documentcommision.DocumentId and DocType in (%s) "
        "left join (flow %s left join unit on unit.Id=D.UnitId) on flow.DocumentId=document.Id "
        "left join operationout on %s and operationout.FlowId=if(Corect=1,flow.ReferenceId,flow.Id) "
        "where commision.Id=%d group by commision.Id",
        ItemKindCondition(CountedKinds()), CommisionRelievingDocuments, value,
        CommisionChargingDocuments | CommisionRelievingDocuments, JoinItemLevels("flow.VocabularyId"), isTimed,
        commisionId);
}

std::vector<CommisionFlowLine> LoadCommisionFlowLines(TId commisionId)
{
    return LoadLines(commisionId, Sql("Q.Corect=0"));
}

std::vector<CommisionFlowLine> LoadCommisionExtraLines(TId commisionId)
{
    // A line added by a correction is read once, through the corrected document, not again through the correction.
    return LoadLines(
        commisionId,
        Sql("Q.Corect=0 and exists(select 1 from commisioncontent X where X.FlowId=F.Id and X.RequestId=0)"));
}
