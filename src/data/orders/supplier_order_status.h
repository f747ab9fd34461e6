// How an order to a supplier, or one of its lines, stands against the date that the supplier confirmed: not sent,
// sent, confirmed, in progress, closed or empty, and late. Never stored: it follows from the lines and the dates.
#pragma once

#include "core/types.h"

#include <QString>

// What the lines and dates say, before the delay is looked at.
enum class TSupplierProgress { Unknown, OpenNotSend, InWay, OpenSend, SendConfirmed, Closed, Empty, ConfirmedNotSend };

// The statuses shown, in the order of their table.
enum class TSupplierStatus {
    Unknown,
    OpenNotSend,
    InWay,
    OpenSend,
    SendConfirmed,
    Closed,
    Empty,
    Expired,
    InWayExpired,
    ClosedExpired,
    ConfirmedNotSend,
};

QString SupplierStatusText(TSupplierStatus status);

// Of an order's lines together, or of one line.
struct SupplierOrderFacts {
    TQuantity Ordered = 0;
    TQuantity Received = 0;
    bool Lacking = false; // some line has less received than ordered
    TDay SendDate = 0;
    TDay AcceptDate = 0;
};

// Closed only when no line lacks anything: one line received beyond its quantity does not close another.
TSupplierProgress SupplierProgressOf(const SupplierOrderFacts& facts);
// Days past the confirmed date: for a closed order to its last receipt, for an open one to today. Negative when early;
// 0 without the dates it needs.
qint64 SupplierOrderDelay(bool done, TDay acceptDate, TDay lastReceipt, TDay today);
// The status shown. A late order confirmed but never marked as sent is late like a sent one.
TSupplierStatus SupplierStatusOf(TSupplierProgress progress, qint64 delay);
