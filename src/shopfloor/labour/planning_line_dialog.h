// The dialog that plans one labour line, by the order's card or outside it, with the loads of its employee and machine.
#pragma once

#include "data/production/labour_documents.h"

#include <functional>
#include <optional>

// The load in seconds that the caller holds for an employee or a machine, the edited line's own excluded.
using ResourceLoad = std::function<TSeconds(TId id)>;

struct PlanningLineRequest {
    TId CommisionId = 0;
    TId StockId = 0;
    TPRList* Lines = nullptr;
    int Index = -1;        // -1 appends
    bool Proposed = false; // line Index is a proposal, which may be saved as it stands
    ResourceLoad EmployerLoad;
    ResourceLoad EngineLoad;
};

// True when the line was saved into the list.
bool ExecuteIncomePR(const PlanningLineRequest& request);
