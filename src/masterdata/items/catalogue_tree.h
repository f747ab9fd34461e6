// The tree of the catalogue: "Wszystkie", the item kinds, and the three levels of groups.
#pragma once

#include "data/items/catalogue.h"
#include "ui/lists/list_view.h"

class CatalogueTree : public ListView<CatalogueGroup> {
public:
    static constexpr int RootLevel = -1;

    explicit CatalogueTree(const QString& name);

    // When the focused group is gone, the nearest one left above it takes the focus.
    void Reload();
    // The focused node; the root when there is none.
    CatalogueGroup Branch() const;
    void FocusRoot();
};
