// The catalogue as a tree: groups on levels 1 to 3 and items on level 4. Reading all of it, and writing its groups.
#pragma once

#include "core/definitions/kinds.h"
#include "core/result.h"
#include "core/types.h"

#include <optional>
#include <vector>

inline constexpr int ItemLevel = 4;

inline const QString SymbolDeletedText = "Symbol został skasowany";

// A row of `vocabulary<Level>`. Level 0 stands for an item kind, with the kind's number as the id.
struct CatalogueKey {
    int Level = 0;
    TId Id = 0;

    bool operator==(const CatalogueKey&) const = default;
};

struct CatalogueGroup {
    CatalogueKey Key;
    TId Parent = 0; // the id of the key one level up
    QString Code = {};
    QString Name = {};
    TIndexKind Kind{};
    QString Prefix = {}; // the codes of the groups above, each followed by "-"

    // "01-02-": how the code of everything below begins.
    QString BranchCode() const { return Key.Level > 0 ? Prefix + Code + '-' : QString(); }
};

struct CatalogueItem {
    TId Id = 0;
    QString Code; // the full code text, trimmed
    QString Name;
    TIndexKind Kind{};
    TId UnitId = 0;
    QString CatNumber;
};

// The item kinds, then the groups level by level.
std::vector<CatalogueGroup> LoadCatalogueGroups();
std::vector<CatalogueItem> LoadCatalogueItems();
// An item kind is named as a group without a code.
std::optional<CatalogueGroup> GetCatalogueGroup(CatalogueKey key);

// Takes the level, the parent, the code and the name.
Result<TId> InsertCatalogueGroup(const CatalogueGroup& group);
// A code never changes.
Result<> RenameCatalogueGroup(CatalogueKey key, const QString& name);

// For an insert, under a lock on both levels: refuses when the parent is gone, or has this code below it already.
Result<> CheckNewSymbol(CatalogueKey parent, const QString& code);

// Deletes an item, or a group with all that is below it, unless something refers to one of the items.
Result<> DeleteCatalogueNode(CatalogueKey key);
