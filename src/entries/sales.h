// Sales windows that earlier folders open.
#pragma once

#include "core/types.h"
#include "entries/entry.h"

#include <optional>

// A new invoice for the buyer. True when it was registered.
inline Entry<bool(TId buyerId)> NewInvoiceLocal;
inline Entry<bool(TId buyerId)> NewInvoiceExport;

inline Entry<void(TId buyerId)> ExecuteInvoiceHistory;
inline Entry<std::optional<TId>(TId current)> PickFisPrn;
