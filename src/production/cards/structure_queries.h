// A product's structure: its card, and under each semi-product that one's own card, level after level.
#pragma once

#include "data/technology/cards.h"

// The quantities are those of the line's own card; they are not multiplied along the tree.
struct StructureNode {
    LimitContentRow Content;
    qint64 CardCount = 1;
    int Level = 0;
    QString Path; // "1.2."; empty for the root
};

// Depth first, with only the lines of these item kinds. A loop of the stored cards is shown once round.
std::vector<StructureNode> LoadProductStructure(TId productId, bool ofTemplates, TIndexKinds kinds);
