// Reading technology cards: what it takes to make a quantity of a product. The writers are in card_editing.h.
#pragma once

#include "data/items/items.h"
#include "data/technology/card_lines.h"

// A card's header. An item has at most one card and one template.
struct Limit {
    TId Id = 0;
    TId VocabularyId = 0;
    bool Template = false; // a model to copy from
    qint64 Count = 1;      // the technological quantity: the whole units that the lines describe
};

struct LimitHeader {
    Limit Card; // with Id 0 when the item has none yet
    Item Product;
    bool Empty = true;
};

struct LimitContentOwner {
    TId CardVocabularyId = 0;
    TId LineVocabularyId = 0;
    bool Template = false;
};

struct LimitContentRow {
    ItemLabel Item;
    TSeconds UnitTime = 0;
    QString CatNumber;
    QString PicNumber;
    QString GroupName; // of level 3; an operation's work centre
    TLimitItem Line;
};

struct LimitLibraryRow {
    Limit Card; // with Id and Count 0 when the item has neither card nor template
    ItemLabel Item;
    QString CatNumber;
    QString PicNumber;
    TQuantity SearchedCount = 0; // the norm of the searched item on this card
};

inline const QString LimitLoopText = "Zapętlenie Kart Technologicznych";
inline const QString LimitLineDeletedText = "Składnik został skasowany";

bool LimitExists(TId limitId);
std::optional<Limit> GetLimit(TId limitId);
std::optional<qint64> GetLimitCount(TId limitId);
std::optional<ItemUnit> GetLimitUnit(TId limitId);
// 0 when there is none.
TId FindLimit(TId vocabularyId, bool isTemplate = false);
std::optional<Limit> FindLimitWithCount(TId vocabularyId, bool isTemplate = false);
// The card with the wanted Id, else that of the wanted item and Template, else the item alone.
std::optional<LimitHeader> GetLimitHeader(const Limit& wanted);

bool LimitContentExists(TId contentId);
std::optional<TLimitItem> GetLimitLine(TId contentId);
std::optional<TIndexKind> GetLimitLineKind(TId contentId);
std::optional<LimitContentOwner> GetLimitContentOwner(TId contentId);

// The columns of `limitcontent` that fill a TLimitItem, which must come last in a row.
Sql LimitLineColumns();
// Ordered by parent and weight, so the top level comes first.
LimitItems LoadLimitLines(TId limitId);
std::vector<LimitContentRow> LoadLimitContent(TId limitId);
// Every semi-product and product in code order, once for its card and once for its template.
std::vector<LimitLibraryRow> LoadLimitLibrary(TId searchItemId);

// The items that must not be components of the product, because they are made from it.
std::unordered_set<TId> LoadLoopingItems(TId productId);
