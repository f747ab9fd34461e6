// The tools that employees hold: what each holds on a day, the issues and returns of an employee or a tool, and the
// printout of the holdings by employee.
#pragma once

#include "core/types.h"

void ShowEmployerTool();
void ExecuteEmployerToolHistory(TId employerId, TId itemId, TDay date);
// Every employee's for 0.
void PrintEmployerTools(TId employerId, TDay date);
