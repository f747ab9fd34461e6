// The operations of a production order's card that are still to plan, as planned labour lines.
#pragma once

#include "data/production/labour_documents.h"

struct CardOperationFilter {
    TId CommisionId = 0;
    int LastStep = 1000; // Card steps up to this one.
    // Work-centre codes of the first three catalogue levels; an empty one admits all.
    QString LevelA;
    QString LevelB;
    QString LevelC;
};

// In card order. `Count` and `DisposedCount` are what is still open; `EmployerCount` is the employee's share of it.
TPRList LoadCardOperations(const CardOperationFilter& filter);
