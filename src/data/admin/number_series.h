// The counters from which documents, invoices and cash vouchers are numbered. Draw a number with NextSeriesNumber,
// inside the locked write that uses it, so that a failed write gives it back.
#pragma once

#include "core/definitions/kinds.h"
#include "core/result.h"
#include "data/admin/state.h"

// CorrectionDocType stands for the one series of all corrections.
StateKey DocumentSeries(TDocType type);
// Symbol 0 is the series that all free-text symbols of the kind share.
StateKey InvoiceSeries(TInvoiceType type, TId invoiceCodeId);
StateKey InvoiceCorrectionSeries(TInvoiceType type);

qint64 NextDocumentNumber(TDocType type);

// Takes the number back when it is the last one that the series has handed out.
bool ReleaseInvoiceNumber(StateKey series, qint64 number);

// A series may continue the numbering of an earlier system: only before its first number, and only in the first year of
// work with the database. Reads `state`, `document` and `flow`.
bool CanSetStartingNumber(StateKey series);
// Leaves alone, without a refusal, a series that another workstation has started meanwhile.
Result<> SetStartingNumber(StateKey series, qint64 number);
