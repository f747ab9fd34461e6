// The history of an item in a warehouse: every document row of a year, with the running stock.
#pragma once

#include "core/types.h"

void ShowIndexHistory();
// Modal.
void ExecuteIndexHistory(TId stockId, TId itemId);
