// The operations that a machine or an employee performs, and the machines that are operations' default ones.
#pragma once

#include "data/technology/operation_assignments.h"

// Modal; the owner can be changed in the window. An owner of 0 starts with none.
void ExecuteEngineOperations(OperationOwner owner);
