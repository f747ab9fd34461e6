// The purchase invoice or correction: its header, its register lines and the warehouse documents that it covers.
#pragma once

#include "entries/finance.h"

// Give the invoice's id when the window was closed with OK; a stored invoice always is, so that lists reload.
std::optional<TId> OpenInvoiceEx(TId id);
// The supplier stays as it is; its button shows the contractor's card.
std::optional<TId> EditInvoiceExKeepSeller(TId id);
std::optional<TId> OpenInvoiceExPreset(const InvoiceExPreset& preset);
