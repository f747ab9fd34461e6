// The kinds of items that the windows of technology cards offer, and the small fields that they share.
#pragma once

#include "core/definitions/rights.h"
#include "masterdata/stock/item_selector.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"

inline constexpr TIndexKinds ComponentKinds = TIndexKinds::Range(TIndexKind::RawMaterial, TIndexKind::Operation);
inline constexpr TIndexKinds MaterialKinds = TIndexKinds::Range(TIndexKind::RawMaterial, TIndexKind::Tool);
inline constexpr TIndexKinds MadeKinds{TIndexKind::SemiProduct, TIndexKind::Product};

inline constexpr TRights CardEditRights = TRight::TechnologyCardsEdit;
inline constexpr qint64 HighestTechCount = 999'999;

ItemEdit* NewCatalogueEdit(const QString& name, TIndexKinds kinds, bool withUnitOnly = true);
// Read-only; its button opens the item's card.
ItemEdit* NewShownItem(const QString& name, TId itemId);
// "Karta" or "Wzorzec".
TComboBox* NewViewChoice(bool isTemplate);
void ShowUnit(TLabel* label, const ItemUnit& unit);
