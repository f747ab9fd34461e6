// Where goods may be moved, and how much of them a production order wants in deposit.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

// The kinds of warehouse that can hold some of what one of kind `source` holds.
TStockTypes TransferTargetTypes(TStockType source);

struct DepositDemand {
    TQuantity Need = 0;      // still to be issued to the order
    TQuantity InDeposit = 0; // in all deposit warehouses
    TQuantity InSource = 0;
    TQuantity Quantum = 0;
};

// What the deposits lack, rounded up to whole quanta and capped by the source's stock.
TQuantity DepositCount(const DepositDemand& demand);
