// The generator of orders and reservations: what the ticked customer orders, production orders and warehouse
// minimums still need, netted and exploded, and registered as production orders, supplier orders and reservations.
#pragma once

#include "entries/production.h"

// The main menu's one window.
void ShowTotalGenerator();
// A modal one that starts from the object's needs ticked.
void ExecuteTotalGeneratorFor(TId objectId, TGeneratorSource source);
