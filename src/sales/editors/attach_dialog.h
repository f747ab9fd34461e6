// The dialog in which the prepaid and pro forma invoices that an invoice settles are ticked.
#pragma once

#include "core/types.h"

#include <optional>

struct InvoiceAttachOptions {
    TId AgentId = 0;
    TId InvoiceId = 0; // a registered invoice: the dialog only shows what it has settled
    TDatabaseIdArray AttachedIds;
    QString ValutCode;
    bool AllKinds = false; // prepaid invoices besides pro forma ones
};

// The ticked invoices in the order of the list; nothing when cancelled.
std::optional<TDatabaseIdArray> ExecuteInvoiceAttach(const InvoiceAttachOptions& options);
