#include "support/labour.h"

#include "core/definitions/kinds.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "support/master_data.h"

TId AddPlannedLine(const TestPlannedLine& line)
{
    const TDay date = line.Date > 0 ? line.Date : GetSystemDate();
    const TId stock = StockOf(TStockType::OPR);
    const qint64 number =
        SelectValue("select ifnull(max(Number),0)+1 from document where DocType=%d", static_cast<int>(TDocType::PPN));
    const TId document = Insert("insert into document set DocType=%d,Corect=0,StockId=%d,Number=%d,RegDate=%d,"
                                "DocDate=%d,UserId=1",
                                static_cast<int>(TDocType::PPN), stock, number, date, date);
    Execute("insert into documentcommision set DocumentId=%d,CommisionId=%d", document, line.CommisionId);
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
    return flow;
}
