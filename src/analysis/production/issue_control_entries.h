// What a production order needs, lacks, got and got beyond its card, item by item: rules over loaded rows.
#pragma once

#include "core/definitions/kinds.h"
#include "core/result.h"
#include "core/types.h"
#include "data/costing/order_cost.h"
#include "data/technology/explosion.h"

enum class TIssueControl { Cost, NotIssued, Issued, BeyondCard };

// A card line of the order.
struct IssueControlRequest {
    TId VocabularyId = 0;
    TIndexKind Kind{};
    TQuantity Count = 0;
    TQuantity Done = 0;
};

inline constexpr TMoney Unpriced = -1;

struct IssueControlEntry {
    TId VocabularyId = 0;
    TQuantity Count = 0;
    TMoney Price = Unpriced; // priced afterwards by the chosen price

    bool operator==(const IssueControlEntry&) const = default;
};

// Every kind but tools, outside services and operations, and those of them that are asked for. Operations are never
// among the issues.
TIndexKinds IssueControlKinds(TIssueControl kind, bool tools, bool services, bool operations);

// In the order of the card lines or of the document lines. The issues of one item at one price make one entry, at the
// place of the last of them.
std::vector<IssueControlEntry> IssueControlEntries(TIssueControl kind, TIndexKinds kinds,
                                                   const std::vector<IssueControlRequest>& card,
                                                   const std::vector<CommisionFlowLine>& lines);

// The products and semi-products among the entries opened through their cards, waste included, down to what has no
// card; a component of a kind left out is not added. Refused when the cards go round in a loop.
Result<std::vector<IssueControlEntry>> ExpandIssueControl(const std::vector<IssueControlEntry>& entries,
                                                          const ExplosionCards& cards, TIndexKinds kinds);
