// The list of a card line's replacements, for technology cards and for orders' cards. The base row stays on top.
#pragma once

#include "data/technology/replacements.h"
#include "ui/lists/list_view.h"

struct ReplacementNode : LimitReplacementRow {
    TId Id = 0; // of the item
    TQuantity Available = 0;
};

class ReplacementList : public ListView<ReplacementNode> {
public:
    // Named VList. `withAvailable` adds what the warehouses can give of each item.
    explicit ReplacementList(bool withAvailable = false);

    // The focus goes to the item given, else stays; when that item is gone, to the first row.
    void SetReplacements(const std::vector<LimitReplacementRow>& rows, std::optional<TId> focusItemId = {});

private:
    bool m_withAvailable;
};
