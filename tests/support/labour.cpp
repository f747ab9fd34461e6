#include "support/labour.h"

#include "core/definitions/kinds.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "support/master_data.h"

namespace {

TId AddLabourDocument(TDocType type, TId commisionId, TDay date)
{
    // Numbered far above the series, which the program's own registrations start at 1.
    const qint64 number =
        SelectValue("select ifnull(max(Number),900)+1 from document where DocType=%d", static_cast<int>(type));
    const TId document = Insert("insert into document set DocType=%d,Corect=0,StockId=%d,Number=%d,RegDate=%d,"
                                "DocDate=%d,UserId=1",
                                static_cast<int>(type), StockOf(TStockType::OPR), number, date, date);
    Execute("insert into documentcommision set DocumentId=%d,CommisionId=%d", document, commisionId);
    return document;
}

} // namespace

TId AddPlannedLine(const TestPlannedLine& line)
{
    const TDay date = line.Date > 0 ? line.Date : GetSystemDate();
    const TId document = AddLabourDocument(TDocType::PPN, line.CommisionId, date);
    const TId flow = Insert("insert into flow set DocumentId=%d,VocabularyId=%d,Count=%d,ActualCount=%d,"
                            "DisposedCount=%d,Price=%d,Kind=2",
                            document, line.ItemId, line.Count, line.Count, line.Count - line.Executed, line.Price);
    Execute("insert into operationflow set FlowId=%d,EmployerId=%d,EngineId=%d,OprNominator=%d,OprDenominator=%d,"
            "NoMul=%d,Pmr=%d",
            flow, line.EmployerId, line.EngineId, line.OprNominator, line.OprDenominator, int(line.NoMul), line.Pmr);
    Execute("insert into commisioncontent set FlowId=%d,CommisionId=%d,RequestId=%d,Nominator=%d,Denominator=%d", flow,
            line.CommisionId, line.RequestId, line.RequestId > 0 ? line.Count : 0, line.Count);
    if (line.RequestId > 0)
        Execute("update commisionrequest set Done=Done+%d where Id=%d", line.Count, line.RequestId);
    if (line.Executed > 0) {
        const TId executed = AddLabourDocument(TDocType::RPN, line.CommisionId, date);
        const TId realised =
            Insert("insert into flow set DocumentId=%d,ReferenceId=%d,VocabularyId=%d,Count=%d,"
                   "ActualCount=%d,DisposedCount=%d,Price=%d,Kind=2",
                   executed, flow, line.ItemId, line.Executed, line.Executed, line.Executed, line.Price);
        Execute("insert into operationout set FlowId=%d,CommisionId=%d,RequestId=%d,EmployerId=%d,EngineId=%d,"
                "OprNominator=%d,OprDenominator=%d,Pmr=%d,Time=%d",
                realised, line.CommisionId, line.RequestId, line.EmployerId, line.EngineId, line.OprNominator,
                line.OprDenominator, line.Pmr, line.Executed * 36 / 10);
    }
    return flow;
}

void CuttingOrder::AddCuttingOrder()
{
    Card = AddFrameCard();
    Order = AddCommision({.ProductId = Card.Frame, .Count = 25'000});
    CuttingRequest = SelectValue("select Id from commisionrequest where CommisionId=%d and Weight=10", Order);
    Worker = AddEmployee("KOWAL");
}

TId CuttingOrder::PlanCutting(TQuantity count, TQuantity executed) const
{
    return PlanCuttingOf(Worker, count, executed);
}

TId CuttingOrder::PlanCuttingOf(TId employee, TQuantity count, TQuantity executed) const
{
    return AddPlannedLine({.CommisionId = Order,
                           .RequestId = CuttingRequest,
                           .ItemId = Card.Cutting,
                           .Count = count,
                           .Executed = executed,
                           .EmployerId = employee,
                           .OprNominator = 25'000,
                           .OprDenominator = 6'250});
}
