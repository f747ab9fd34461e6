// The items that the line editors of one lines window offer: read when the user first types, and kept while the window
// is open, so that adding line after line reads the catalogue once.
#pragma once

#include "data/items/items.h"

#include <functional>
#include <memory>

class OfferedItems {
public:
    explicit OfferedItems(TIndexKinds kinds, bool withUnitOnly = false) : m_kinds(kinds), m_withUnitOnly(withUnitOnly)
    {
    }

    const LookupList& Items()
    {
        if (!m_items)
            m_items = LoadIndexLookupWithKind(m_kinds, m_withUnitOnly);
        return *m_items;
    }

    // The next reading takes the catalogue as it is then.
    void Forget() { m_items.reset(); }

private:
    TIndexKinds m_kinds;
    bool m_withUnitOnly;
    std::optional<LookupList> m_items;
};

using SharedOfferedItems = std::shared_ptr<OfferedItems>;

// For an item edit's Load and Forget: the shared list, which a cancelled chooser drops so that items added meanwhile
// are offered; without one the edit reads the catalogue itself.
inline std::function<LookupList()> LoadOffered(const SharedOfferedItems& items)
{
    if (!items)
        return {};
    return [items] { return items->Items(); };
}

inline std::function<void()> ForgetOffered(const SharedOfferedItems& items)
{
    if (!items)
        return {};
    return [items] { items->Forget(); };
}
