// The planned or executed working time of an employee or a machine.
#pragma once

#include "core/types.h"

#include <vector>

struct TChargeNodeItem {
    TId Id = 0;
    QString Code;
    QString Name;
    TSeconds Load = 0;    // What the registered documents hold.
    TSeconds Pending = 0; // For a window's own lines that are not registered yet; loaded as 0.
};

// Ordered by `Id`.
using TChargeNodeList = std::vector<TChargeNodeItem>;
