// How the reservation windows show and open the objects a reservation joins: orders, production orders, warehouses.
#pragma once

#include "data/orders/reservation_list.h"
#include "ui/icons.h"

struct ReservationObjectView {
    QString Symbol;
    QString Name;
    bool Retail = false;
};

// The object's name as a header shows it: "Zamówienie od odbiorcy", "Karta zleceniowa", ...
QString ObjectKindCaption(TReservationObject kind);
// On the button of the object's symbol, which opens its editor.
Icon ObjectGlyph(TReservationObject kind);
// Empty texts for an object that is gone.
ReservationObjectView ViewObject(TReservationObject kind, TId id);
// Its editor, where one is there to open.
bool CanOpenObject(TReservationObject kind);
// A production order opens as its header alone, or with the way to its card.
enum class CommisionOpening { Header, WithCard };
void OpenObject(TReservationObject kind, TId id, CommisionOpening commision = CommisionOpening::Header);

// The consumer and the source of a reservation.
TReservationObject ConsumerKind(const ReservationRow& row);
TId ConsumerId(const ReservationRow& row);
TReservationObject SourceKind(const ReservationRow& row);
TId SourceId(const ReservationRow& row);
