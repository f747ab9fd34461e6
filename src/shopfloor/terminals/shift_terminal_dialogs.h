// The two dialogs of the shift terminal: choosing a planned operation of an order, and editing one operation of an
// interval. Both edit a line that the caller owns.
#pragma once

#include "data/production/labour_documents.h"

// The worker's open operations of an order; a scanned order or operation chooses them. True when one was chosen.
bool PickWorkerTerminalOperation(TId employerId, TPRItem& item);

enum class TTerminalEditMode { Pending, Registered };

// Done, defects and their code, the worker's minutes and the machine; a registered operation keeps its count.
bool ExecuteWorkerTerminalEdit(TPRItem& item, TTerminalEditMode mode);

// The columns' detail-operations: the products that an amount of the line stands for, in thousandths.
QString DetailOperationsText(const TPRItem& line, TQuantity amount);
