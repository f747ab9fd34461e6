// The dialog that books one executed operation of a production order: the good and defective pieces, the defect
// code, the employee and the work time with its start and stop. It edits a line of the caller's list; the caller
// registers the document.
#pragma once

#include "shopfloor/labour/planning_line_dialog.h"

struct ExecutionLineRequest {
    TId CommisionId = 0;
    TId StockId = 0;
    TPRList* Lines = nullptr;
    // The line to edit. A new booking is prepared by the caller: `Count` what is still to do, `Time` -1, and
    // `TimeStart` -1 unless a start was stamped.
    int Index = -1;
    // The seconds booked on the document's day for the employee or the machine, this line excluded.
    ResourceLoad EmployerDayTime;
    ResourceLoad EngineDayTime;
    // The worker panel books for the worker who is logged in.
    bool LockEmployer = false;
};

// The hint of the set-up mark "TPZ ..." wherever an executed operation is shown.
inline constexpr auto SetUpMarkHint = "Zaznaczone:\nTPZ - czas przygotowawczo zakończeniowy;\n"
                                      "OPZ - operacja przygotowawczo zakończeniowa.";

// True when the line was saved into the list; a negative index is refused without a word.
bool ExecuteContentRR(const ExecutionLineRequest& request);
