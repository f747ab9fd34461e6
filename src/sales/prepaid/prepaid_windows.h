// Opening prepaid and pro forma invoices and the corrections of prepaid ones, in the manner of invoice_windows.h.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

#include <optional>

// The id 0 starts a new one. The type is FZ or FP.
std::optional<TId> EditInvoicePrepaid(TId id, TInvoiceType type);
// With `isNew` it starts a correction of the invoice `id`; without, it shows the correction `id`.
std::optional<TId> EditInvoicePrepaidQ(TId id, bool isNew);
