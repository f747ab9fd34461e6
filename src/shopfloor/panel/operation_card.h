// The papers of the worker panel: the card of an operation started, and the receipt of a worker's day.
#pragma once

#include "core/types.h"

// The card of a planned operation line of the order, started by the employee; opens the preview.
void PrintOperationCard(TId commisionId, TId flowId, TId employerId);
// What the employee executed on the day, by order, with the times and their total; modal, and printable.
void ShowCheckGenerate(TId employerId, TDay day);
