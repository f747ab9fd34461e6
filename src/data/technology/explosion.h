// The explosion of quantities of items through their technology cards down to what the cards are made of. The cards
// are read once for the items asked about and everything below them; the explosion itself is pure.
//
//   const ExplosionCards cards = LoadExplosionCards(products);
//   const Result<ExplosionList> materials = Explosion({{product, 2'000}}, cards, {.Appended = MaterialKinds});
#pragma once

#include "core/definitions/kinds.h"
#include "core/result.h"
#include "core/types.h"

#include <unordered_map>
#include <vector>

// The lines of an item's card that are multiplied by the quantity made; templates and NoMul lines are not among them.
struct ExplosionCard {
    qint64 Count = 1; // the units of the product that the card is for
    struct Line {
        TId VocabularyId = 0;
        TQuantity Count = 0; // per Count units, waste included
        TQuantity Waste = 0; // of a material; 0 on other lines
        TIndexKind Kind = TIndexKind::RawMaterial;
    };
    std::vector<Line> Lines;
};
using ExplosionCards = std::unordered_map<TId, ExplosionCard>; // by product

struct ExplosionEntry {
    TId VocabularyId = 0;
    TQuantity Count = 0;

    bool operator==(const ExplosionEntry&) const = default;
};
using ExplosionList = std::vector<ExplosionEntry>;

// Every kind but tools, outside services and work centres: what a product's material content is made of.
inline constexpr TIndexKinds MaterialKinds =
    TIndexKinds::Range(TIndexKind::RawMaterial, TIndexKind::Location) -
    TIndexKinds{TIndexKind::Tool, TIndexKind::ExternalService, TIndexKind::Operation};

struct ExplosionOptions {
    bool NetOfWaste = true;
    bool AllLevels = true; // else only the entries' own cards are opened
    // A component of another kind is dropped, unless the list already holds its item.
    TIndexKinds Appended = TIndexKinds::Range(TIndexKind::RawMaterial, TIndexKind::Location);
};

// Each entry with a positive quantity and a card is replaced by the card's lines scaled to that quantity, merged into
// the entry of the same item wherever it stands, else appended in the card's order; with AllLevels this is repeated
// until nothing is left to open. An exploded entry stays in the list with 0, in its place. An entry of 0 or less, or
// without a card, stays as it is. Refused with "Zapętlenie Kart Technologicznych" when the cards go round in a loop.
Result<ExplosionList> Explosion(ExplosionList entries, const ExplosionCards& cards,
                                const ExplosionOptions& options = {});

// The cards of the items and of everything below them, read level by level.
ExplosionCards LoadExplosionCards(const TDatabaseIdArray& items);
// Every card.
ExplosionCards LoadAllExplosionCards();
