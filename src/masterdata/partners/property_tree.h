// What the trees of properties share: their rows, their look, and the rule by which ticked names find objects.
#pragma once

#include "data/dictionaries/properties.h"
#include "ui/lists/list_view.h"

#include <map>

// A group or a name. Groups have their ids negated, so that the two never meet.
struct TagRow {
    TId Id = 0;
    TId GroupId = 0;
    QString Code;
    QString Info = {};
    qint64 Count = 0;
    bool Usable = true;
    bool Multiple = false;
    bool HasNames = false;

    bool IsName() const { return Id > 0; }
};

constexpr TId GroupRowId(TId groupId)
{
    return -groupId;
}

// The ticked names of each group that has any.
using TagChoice = std::map<TId, TDatabaseIdArray>;

bool HoldsOneOfEach(const TagChoice& choice, const TDatabaseIdArray& heldNameIds);

enum class TagTicks {
    None,
    Search,   // any names
    Selection // as many names of a group as an object may hold; the group's own box clears them
};

struct TagTreeOptions {
    TagTicks Ticks = TagTicks::None;
    bool Counts = false;
    QString Hint = {};
};

// Groups are always open, except that one which does not apply to the kind shows no names.
class TagTreeView : public ListView<TagRow> {
public:
    TagTreeView(const QString& name, const TagTreeOptions& options);

    void SetTree(const TagTree& tree, TTagKind kind, std::optional<TId> focus = {});
};
