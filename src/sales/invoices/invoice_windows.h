// Opening sales invoices, receipts and their corrections. Each window is modal, and gives the id of the registered
// document that it held when it was closed, also of one that was only looked at.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

#include <functional>
#include <optional>

// The id 0 starts a new one, for the buyer if one is given. The type is FV or FW.
std::optional<TId> EditInvoiceLocal(TId id, TInvoiceType type = TInvoiceType::FV, TId buyerId = 0);
std::optional<TId> EditInvoiceExport(TId id, TId buyerId = 0);
std::optional<TId> EditInvoiceReceipt(TId id, TId buyerId = 0);

// With `isNew` these start a correction of the invoice `id`; without, they show the correction `id`.
std::optional<TId> EditInvoiceLocalQ(TId id, bool isNew);
std::optional<TId> EditInvoiceExportQ(TId id, bool isNew);
std::optional<TId> EditInvoiceReceiptQ(TId id, bool isNew);

// The windows of one kind, prepaid and pro forma invoices included. A kind that is never corrected has no
// EditCorrection, and a type that is no invoice has neither.
struct InvoiceKindWindows {
    std::function<std::optional<TId>(TId id)> Edit;
    std::function<std::optional<TId>(TId id, bool isNew)> EditCorrection;
};

InvoiceKindWindows InvoiceWindowsOf(TInvoiceType type);

// Shows a registered invoice or correction in the window of its kind.
std::optional<TId> EditInvoiceById(TId id);
