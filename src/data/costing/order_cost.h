// What a production order has cost so far, from the warehouse documents linked to it.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

#include <optional>

// The documents that charge an order with what they move, and those that take it off again.
inline constexpr TDocTypes CommisionChargingDocuments{TDocType::RW, TDocType::RWD, TDocType::RPN, TDocType::RU,
                                                      TDocType::RZ};
inline constexpr TDocTypes CommisionRelievingDocuments{TDocType::ZW, TDocType::ZWR, TDocType::PO, TDocType::PP,
                                                       TDocType::PW};

struct CommisionCost {
    TQuantity Count = 0;
    TQuantity Done = 0;
    TMoney Cost = 0; // never negative
};

struct CommisionFlowLine {
    TDocType DocType{};
    TIndexKind Kind{};
    TId VocabularyId = 0;
    TQuantity ActualCount = 0;
    TQuantity DisposedCount = 0;
    TMoney Price = 0;
};

// Issues and labour, less returns and what has been received already, of the item kinds that the firm counts into its
// receipt prices. Nothing for an order without such documents.
//
// Under a lock it reads static, commision, documentcommision, document, flow, operationout, unit and the catalogue
// levels A to D.
std::optional<CommisionCost> GetCommisionCost(TId commisionId);

// The lines of the order's documents with their corrections applied. Both lists are ordered by item and price.
std::vector<CommisionFlowLine> LoadCommisionFlowLines(TId commisionId);
// The lines that belong to no requirement of the order.
std::vector<CommisionFlowLine> LoadCommisionExtraLines(TId commisionId);
