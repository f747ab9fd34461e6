// Free classification of master data: groups of property names, and the names attached to an object.
#pragma once

#include "core/definitions/enum_set.h"
#include "core/result.h"
#include "core/types.h"

#include <optional>
#include <vector>

// The sort of object a property is attached to.
enum class TTagKind { Agent };
using TTagKinds = EnumSet<TTagKind>;

// A group of names.
struct TagCard {
    TId Id = 0;
    QString Code;           // Fixed for life.
    TTagKinds UsableMask;   // The objects it applies to.
    TTagKinds MultiplyMask; // The objects that may hold several of its names.
};

struct TagName {
    TId Id = 0;
    TId TagCardsId = 0; // Fixed for life.
    QString Code;       // Fixed for life, unique in its group.
    QString Info;
};

// A group with the names shown under it.
struct TagBranch {
    struct Leaf {
        TagName Name;
        qint64 Count = 0; // Objects that hold the name.
    };

    TagCard Card;
    std::vector<Leaf> Names;
};
using TagTree = std::vector<TagBranch>;

struct TagConnection {
    TId ObjectId = 0;
    TId TagCardsId = 0;
    TId TagNamesId = 0;
};

// Without a lock or a check, for building a database.
TId InsertTagCardRow(const TagCard& card);

Result<TId> InsertTagCard(const TagCard& card);
Result<> UpdateTagCard(const TagCard& card);
Result<> DeleteTagCard(TId id);
std::optional<TagCard> LoadTagCard(TId id);
QString GetTagCardCode(TId id);

// The groups that apply to `kind` and allow several names on it, or only one.
LookupList LoadTagCardLookup(TTagKind kind, bool multiple);

Result<TId> InsertTagName(const TagName& name);
Result<> UpdateTagName(const TagName& name);
Result<> DeleteTagName(TId id);
std::optional<TagName> LoadTagName(TId id);

// Every group with all its names.
TagTree LoadTagTree();

// The groups that apply to `kind` and have names.
TagTree LoadTagFinderList(TTagKind kind);

// Every group that applies to `kind`, with only the listed names under it.
TagTree LoadTagConnectedList(TTagKind kind, const TDatabaseIdArray& nameIds);

std::vector<TagConnection> LoadTagConnections(TTagKind kind);
TDatabaseIdArray LoadObjectTags(TId objectId, TTagKind kind);

// Replaces the object's names, passing over those deleted meanwhile. The caller holds "tagnames read, tagconnect
// write".
void StoreObjectTags(TId objectId, TTagKind kind, const TDatabaseIdArray& nameIds);
