// What the papers sent to a supplier read: the supplier order with its supplier, and its lines.
#pragma once

#include "core/types.h"
#include "data/dictionaries/contractors.h"

#include <optional>
#include <vector>

struct SupplierPaperHeader {
    qint64 Number = 0;
    QString Code;
    TId AgentId = 0;
    AgentHeader Agent;
    QString PersonName;
    QString Email;
    QString Info; // lines broken by CR
    TDay SendDate = 0;
    QString ValutCode; // empty for an order in the base currency
};

struct SupplierPaperLine {
    QString Sign; // the supplier's own code of the item
    QString Name;
    QString Unit;
    TQuantity Count = 0;
    TMoney Price = 0;
    bool HasVat = false; // the item has a rate in the catalogue
    TPercent VatPercent = 0;
};

std::optional<SupplierPaperHeader> LoadSupplierPaperHeader(TId exOrderId);
// In the order of the items' ids, as the order's lines window has them.
std::vector<SupplierPaperLine> LoadSupplierPaperLines(TId exOrderId, TId supplierId);
