// Technology cards and production orders for tests, made through the real writers. The makers raise when refused.
//
//   const auto lines = AddCard(frame, {{.ItemId = cutting, .Count = 2'500, .Weight = 10, .Pmr = TPmr::Employee},
//                                      {.ItemId = steel, .Count = 12'500, .Parent = 0}}, 10);
//   const TId order = AddCommision({.ProductId = frame, .Count = 25'000});
//   const TId request = RequestOf(order, steel);
#pragma once

#include "data/documents/document.h"
#include "data/production/order_card.h"
#include "data/production/order_editing.h"

struct TestCardLine {
    TId ItemId = 0;
    TQuantity Count = QuantityScale;
    TQuantity Waste = 0;
    int Weight = 0; // when 0, the line's place in the list, from 1
    TPmr Pmr = TPmr::Material;
    bool NoMul = false;
    int Parent = -1; // the index of an earlier line
    QString Info;
};

// The card for `units` of the product. Returns the ids of its lines.
TDatabaseIdArray AddCard(TId productId, const std::vector<TestCardLine>& lines, qint64 units = 1);
// `count` of the item stands for `forCount` of the line's own. Orders made afterwards copy it.
void AddReplacement(TId cardLineId, TId itemId, TQuantity count, TQuantity forCount = QuantityScale);

// The key "ZP", "ZW", "ZN" or "ZS" of the kind, added when first needed.
TId CommCodeOf(TCommType kind);

struct TestCommision {
    TId ProductId = 0;
    TQuantity Count = 0;
    TCommType Kind = TCommType::Product;
    QString Code = "A";
    TId AgentId = 0;
    TId PartId = 0;
    TDay EndDate = 0;
    TDay CloseDate = 0;
    QString Info;
    bool UseCompaund = false;
};

// The first one is "ZP-2600001-A".
TId AddCommision(const TestCommision& order);
// The first line of the order's card with the item.
TId RequestOf(TId commisionId, TId itemId);
// A line that issues `count` of the item to the order against that card line, for an RW.
TFlowItem CardIssueLine(TId commisionId, TId itemId, TQuantity count);

// RAMA's card for 10: CIECIE (h) at stage 5, set-up, 0.5; CIECIE at stage 10, 2.5; STAL (kg) 12.5 with waste 0.5,
// attached to stage 10; SRUBA 40.
struct FrameCard {
    TId Frame = 0;
    TId Cutting = 0;
    TId Steel = 0;
    TId Screw = 0;
    TId SteelLine = 0;
};
FrameCard AddFrameCard();
