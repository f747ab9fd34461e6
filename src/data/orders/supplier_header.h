// The header that a request for an offer to a supplier and a supplier order have alike (`imordercard`, `exordercard`).
#pragma once

#include "core/result.h"
#include "core/types.h"

#include <QString>

struct SupplierOrderHeader {
    TId Id = 0;
    qint64 Number = 0;
    QString Code;
    TId AgentId = 0;
    TId ValutId = 0; // 0 for none
    TDay SendDate = 0;
    TDay AcceptDate = 0; // the answer or the delivery, which cannot come before it was sent
    QString Info;        // lines broken by CR
};

// Both dates a record may bear, or none, and the answer comes no sooner than the header was sent.
Result<> CheckSupplierHeaderDates(const SupplierOrderHeader& header);
