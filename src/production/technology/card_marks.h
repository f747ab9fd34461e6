// The short marks by which lists and printouts tell the sort of a card line.
#pragma once

#include "data/technology/cards.h"

// "TPZ" or "TJ" for work measured in time, else "OPZ" or "OJ"; the first of each pair is once per batch.
QString OperationMark(const LimitContentRow& row);
// Empty for a line that scales with the quantity; else "MP" for a material, or the operation's mark.
QString NoMulMark(const LimitContentRow& row);
// "P—", "—M" or "PM" for labour; else empty.
QString AssignmentMark(TPmr pmr);
