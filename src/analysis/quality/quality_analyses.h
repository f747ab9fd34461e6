// The analyses of quality and performance of the shop floor, opened from the main menu: the summary per employee or
// machine, the executed operations in detail, the extra operations and the defects in operations.
#pragma once

void ShowAnalizePerformance();
void ShowAnalizeOperationOut();
void ShowAnalizeOperationRpt();
void ShowAnalizeOperationDef();
