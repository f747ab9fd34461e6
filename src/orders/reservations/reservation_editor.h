// The dialog in which one reservation is made or changed: its quantity, priority and remarks.
#pragma once

#include "data/orders/reservations.h"

// A new reservation with these presets; on OK its id goes to `id`.
bool NewReservation(TId& id, const ReservationRow& preset);
// False at once for a reservation that is gone.
bool EditReservation(TId id);
