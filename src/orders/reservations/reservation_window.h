// The window in which an item's reservations for one consumer or on one source are made, changed and released.
#pragma once

#include "entries/orders.h"

void ExecuteReservationWindow(TId itemId, TId objectId, TReservationMode mode);
