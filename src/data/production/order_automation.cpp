#include "data/production/order_automation.h"

#include "core/sql/sql.h"

#include <map>
#include <optional>

std::vector<AutoDocProposal> ProposeAutoDocuments(const AutoDocFacts& facts)
{
    const auto text = [](TDocType type, const char* joint, const QString& code) {
        return DocInfoTable[type].Symbol + joint + code;
    };
    std::vector<AutoDocProposal> proposals;
    // Deposits come first, and always as plain issues.
    for (const auto& warehouse : facts.Warehouses)
        if (warehouse.Type == TStockType::DEP && warehouse.HeldKind)
            proposals.push_back({TDocType::RW, warehouse.Id, text(TDocType::RW, " z ", warehouse.Code)});
    for (const auto& warehouse : facts.Warehouses) {
        if (warehouse.Type == TStockType::DEP || warehouse.Type == TStockType::OPR || !warehouse.HeldKind)
            continue;
        const TDocType type = *warehouse.HeldKind == TIndexKind::ExternalService ? TDocType::RU
                              : facts.HasSubcontractor                           ? TDocType::RZ
                                                                                 : TDocType::RW;
        proposals.push_back({type, warehouse.Id, text(type, " z ", warehouse.Code)});
    }
    if (facts.OperationsToPlan)
        for (const auto& warehouse : facts.Warehouses)
            if (warehouse.Type == TStockType::OPR)
                proposals.push_back({TDocType::PPN, warehouse.Id, text(TDocType::PPN, " do ", warehouse.Code)});
    if (facts.ProductKind == TIndexKind::SemiProduct || facts.ProductKind == TIndexKind::Product) {
        const bool semi = *facts.ProductKind == TIndexKind::SemiProduct;
        const TStockType into = semi ? TStockType::PWY : TStockType::WYG;
        const TDocType type =
            facts.HasSubcontractor ? (semi ? TDocType::ZPP : TDocType::ZPW) : (semi ? TDocType::PP : TDocType::PW);
        for (const auto& warehouse : facts.Warehouses)
            if (warehouse.Type == into)
                proposals.push_back({type, warehouse.Id, text(type, " do ", warehouse.Code)});
    }
    return proposals;
}

AutoDocFacts LoadAutoDocFacts(TId commisionId)
{
    AutoDocFacts facts;
    const auto order = SelectOne<TId, TQuantity, TQuantity, int>(
        "select M.AgentId,M.Count,M.Done,ifnull(A.WordType,-1) from commision M left join vocabulary4 D on "
        "D.Id=M.VocabularyId left join vocabulary3 C on C.Id=D.Parent left join vocabulary2 B on B.Id=C.Parent "
        "left join vocabulary1 A on A.Id=B.Parent where M.Id=%d",
        commisionId);
    if (!order)
        return facts;
    const auto [agentId, count, done, productKind] = *order;
    facts.HasSubcontractor = agentId > 0;
    if (count > done && productKind >= 0)
        facts.ProductKind = static_cast<TIndexKind>(productKind);
    // Per warehouse the kind of the first item, by its id, that the open card lines still need and it holds, in one
    // statement.
    std::map<TId, TIndexKind> held;
    for (const auto& [stockId, kind] : SelectAll<TId, int>(
             "select N.StockId,A.WordType from commisionrequest R join content N on N.VocabularyId=R.VocabularyId"
             " join vocabulary4 D on D.Id=R.VocabularyId join vocabulary3 C on C.Id=D.Parent join vocabulary2 B on"
             " B.Id=C.Parent join vocabulary1 A on A.Id=B.Parent where R.CommisionId=%d and R.Count>R.Done"
             " group by N.StockId,D.Id,A.WordType having sum(N.Count)>0 order by N.StockId,D.Id",
             commisionId))
        held.emplace(stockId, static_cast<TIndexKind>(kind));
    for (const auto& [id, code, type] : SelectAll<TId, QString, TStockType>(
             "select Id,Code,StockType from stock where StockType<>%d order by Id", TStockType::BRA)) {
        const auto kind = held.find(id);
        facts.Warehouses.push_back(
            {id, code, type, kind == held.end() ? std::nullopt : std::optional<TIndexKind>(kind->second)});
    }
    facts.OperationsToPlan =
        Exists(Sql("select 1 from commisionrequest R join vocabulary4 D on D.Id=R.VocabularyId join vocabulary3 C on "
                   "C.Id=D.Parent join vocabulary2 B on B.Id=C.Parent join vocabulary1 A on A.Id=B.Parent where "
                   "R.CommisionId=%d and A.WordType=%d and R.Count>R.Done",
                   commisionId, TIndexKind::Operation));
    return facts;
}

AutoPlan LoadAutoPlan(TId commisionId)
{
    struct Row {
        TId RequestId = 0;
        TId VocabularyId = 0;
        TQuantity Count = 0;
        TQuantity Waste = 0;
        TQuantity Done = 0;
        TMoney Price = 0;
        TSeconds UnitTime = 0;
        int Pmr = 0;
        bool NoMul = false;
        TQuantity OrderCount = 0;
        TId EngineId = 0;
    };
    AutoPlan plan;
    for (const Row& row : SelectAll<Row>(
             "select R.Id,D.Id,R.Count,R.Waste,R.Done,D.Price,U.Time,R.Pmr,R.NoMul,M.Count,ifnull(E.EngineId,0) from "
             "unit U,vocabulary4 D,commision M,commisionrequest R left join engineoperation E on "
             "E.VocabularyId=R.VocabularyId and E.DefaultEngine=1 where M.Id=%d and R.CommisionId=M.Id and "
             "(R.Pmr & 3)<>0 and R.Count>R.Done and D.Id=R.VocabularyId and U.Id=D.UnitId order by R.Id",
             commisionId)) {
        const bool machine = (row.Pmr & PmrEngine) != 0;
        if (machine && row.EngineId == 0) {
            ++plan.WithoutMachine;
            continue;
        }
        plan.Lines.push_back({.Id = row.VocabularyId,
                              .CommisionId = commisionId,
                              .RequestId = row.RequestId,
                              .VocabularyId = row.VocabularyId,
                              .EngineId = machine ? row.EngineId : 0,
                              .OprNominator = row.NoMul ? 1000 : row.OrderCount,
                              .OprDenominator = row.Count,
                              .UnitTime = row.UnitTime,
                              .Count = row.Count - row.Done,
                              .EmployerCount = row.Waste,
                              .Price = row.Price,
                              .Pmr = row.Pmr,
                              .NoMul = row.NoMul});
    }
    return plan;
}
