// Sales symbols: the number series of invoices and receipts, with their default buyer, cash box and fiscal printer.
#pragma once

#include "core/result.h"
#include "core/types.h"

#include <optional>
#include <vector>

struct InvoiceCode {
    TId Id = 0;
    QString Code; // Fixed for life.
    QString Name;
    TId AgentId = 0;   // The default buyer.
    TId PayCodeId = 0; // The default cash box.
    TId FisPrnId = 0;
    QString Port; // Overrides the printer's own port.
};

struct InvoiceCodeRow {
    TId Id = 0;
    QString Code;
    QString Name;
    bool Allowed = false;
};

bool InvoiceCodeExists(TId id);

// The creator is granted the new symbol.
Result<TId> InsertInvoiceCode(const InvoiceCode& symbol, TId creatorId);
Result<> UpdateInvoiceCode(const InvoiceCode& symbol);
Result<> DeleteInvoiceCode(TId id);

std::optional<InvoiceCode> GetInvoiceCode(TId id);

// Every symbol, marked with whether the user may use it.
std::vector<InvoiceCodeRow> LoadInvoiceCodeList(TId userId);

// Only the symbols that the user may use.
LookupList LoadInvoiceCodeLookup(TId userId);
