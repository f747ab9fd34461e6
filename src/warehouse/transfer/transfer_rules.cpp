#include "warehouse/transfer/transfer_rules.h"

#include <algorithm>

TStockTypes TransferTargetTypes(TStockType source)
{
    TStockTypes types;
    for (const TStockType type : DefStockTable.Codes()) {
        const TIndexKinds common = DefStockTable[type].IndexKinds & DefStockTable[source].IndexKinds;
        types.Set(type, common != TIndexKinds());
    }
    return types & DocInfoTable[TDocType::MMMinus].StockKinds;
}

TQuantity DepositCount(const DepositDemand& demand)
{
    const TQuantity lacking = demand.Need - demand.InDeposit;
    if (lacking <= 0 || demand.InSource <= 0)
        return 0;
    const TQuantity quantum = std::max<TQuantity>(demand.Quantum, 1);
    return std::min((lacking + quantum - 1) / quantum * quantum, demand.InSource);
}
