// The two editors of a line of the generator of orders and reservations: one for what is to be made, one for what is
// to be bought. Both work on a copy and hand it back when it is saved.
#pragma once

#include "data/production/generator_needs.h"

// The quantity to make (`Count`) and the due date; true when saved.
bool ExecuteTotalGeneratorComEdit(TWorkData& line);
// The supplier, the quantity to buy in base units (`Count`), the price and whether the supplier's terms apply, with
// the unit, conversion, minimum, package and days that the supplier's terms give; true when saved.
bool ExecuteTotalGeneratorOrdEdit(TWorkData& line);
