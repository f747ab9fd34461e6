// A product made and sold, for the cost settlement: P's card for 1 is 2,5 kg of M and 0,25 h of O. 30 kg of M bought
// at 4,10; an order for 10 gets 25 kg and 2,5 h planned, of which the work took 3 h at 36,50; 4 P received at 20,00,
// 3 of them sold. All on the working date.
#pragma once

#include "core/types.h"

struct CostWalkThrough {
    TId P = 0, M = 0, O = 0;
    TId Order = 0;
    TId Issue = 0; // the RW of M
};

CostWalkThrough MakeCostWalkThrough();
