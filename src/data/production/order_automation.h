// What one production order still needs in documents: the issues of what its card still calls for, the plan of the
// operations not yet planned and the receipt of its product; and the automatic plan of those operations.
#pragma once

#include "core/definitions/kinds.h"
#include "core/result.h"
#include "data/production/labour_documents.h"

#include <vector>

struct AutoDocProposal {
    TDocType DocType{};
    TId StockId = 0;
    QString Text; // "RW z SUR", "PW do WYG"
    bool operator==(const AutoDocProposal&) const = default;
};

// What the proposals are drawn from, read apart from the rules.
struct AutoDocFacts {
    struct Warehouse {
        TId Id = 0;
        QString Code;
        TStockType Type{};
        // The kind of the first item, by its id, that the open card lines need and the warehouse holds, if any.
        std::optional<TIndexKind> HeldKind;
    };
    std::vector<Warehouse> Warehouses; // in the order of their ids, rejects left out
    bool HasSubcontractor = false;
    bool OperationsToPlan = false;
    std::optional<TIndexKind> ProductKind; // while the order has still something to receive
};

// One proposal per warehouse: deposits give issues, external services RU, a subcontractor RZ, anything else RW;
// then the plan on the operations warehouse, then the receipt into each warehouse of the product's kind.
std::vector<AutoDocProposal> ProposeAutoDocuments(const AutoDocFacts& facts);

// Only the card lines still open count, so an item on two lines is needed as long as one of them is.
AutoDocFacts LoadAutoDocFacts(TId commisionId);

// The card operations still to plan as PPN lines: the open part of each line, the default machine of a machine's
// operation; those that need a machine and have no default one are left out and counted.
struct AutoPlan {
    TPRList Lines;
    int WithoutMachine = 0;
};
AutoPlan LoadAutoPlan(TId commisionId);
