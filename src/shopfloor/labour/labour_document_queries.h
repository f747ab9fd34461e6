// What the labour document windows read of a registered document.
#pragma once

#include "data/production/labour_documents.h"

#include <optional>

// The document's own lines as registered, with their resources and card lines, in line order.
TPRList LoadLabourDocumentLines(TId documentId);
// The lines of the document, and those that its corrections added, that are still open; their quantity is what
// stands of them after the corrections.
TPRList LoadOpenLabourLines(TId documentId);

struct PlanningCardLine;

// The line of the order's card, when it is a labour line of that order.
std::optional<PlanningCardLine> GetPlanningCardLine(TId commisionId, TId requestId);
