// What the fast-production terminal reads: the open orders it books on, and the product and batch of one.
#pragma once

#include "core/types.h"

#include <QString>

#include <optional>
#include <vector>

struct FastTerminalOrder {
    TId Id = 0;
    QString Number;
};

// The open product orders without a subcontractor, by number.
std::vector<FastTerminalOrder> LoadFastTerminalOrders();

struct FastTerminalProduct {
    TId ItemId = 0;
    QString Name;
    TId UnitId = 0;
    QString UnitCode;
    QString UnitName;
    TId BatchId = 0;
    QString BatchName;
    TDay UseTerm = 0;
};

std::optional<FastTerminalProduct> GetFastTerminalProduct(TId commisionId);
