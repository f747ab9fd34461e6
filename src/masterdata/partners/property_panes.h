// The two property panes that other windows embed: an object's own names, and the search by names.
#pragma once

#include "masterdata/partners/property_tree.h"

// The value is the ids of the object's names.
class TATagConnected : public QWidget {
public:
    TATagConnected(const QString& name, TTagKind kind);

    TDatabaseIdArray Value() const { return m_nameIds; }
    void SetValue(const TDatabaseIdArray& nameIds);

    // The user has changed the names.
    Event<> OnChange;

private:
    void Reload();
    void Edit();

    TTagKind m_kind;
    TDatabaseIdArray m_nameIds;
    TagTreeView* m_tree;
};

class TATagFinder : public QWidget {
public:
    TATagFinder(const QString& name, TTagKind kind);

    bool HasChecked() const { return !m_checked.empty(); }
    bool Matches(const TDatabaseIdArray& heldNameIds) const { return HoldsOneOfEach(m_checked, heldNameIds); }
    // Drops the ticks.
    void Reload();

    Event<> OnChecked;

private:
    void CollectTicks();

    TTagKind m_kind;
    TagChoice m_checked;
    TagTreeView* m_tree;
};
