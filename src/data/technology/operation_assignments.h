// Which operations a machine or an employee performs, and which machine is an operation's default one.
#pragma once

#include "core/result.h"
#include "data/items/item_sql.h"

enum class TResourceKind { Engine, Employer };

struct OperationOwner {
    TResourceKind Kind = TResourceKind::Engine;
    TId Id = 0;
};

struct AssignedOperation {
    ItemLabel Item;
    bool Default = false;          // this machine is the operation's default one
    bool DefaultElsewhere = false; // another machine is
};

// Never a default for an employee's operations.
std::vector<AssignedOperation> LoadAssignedOperations(OperationOwner owner);

// Assigns the operations whose code fits the mask (see ItemMaskCondition) and that the owner does not perform yet.
// Gives those it assigned, in the order of their codes.
Result<TDatabaseIdArray> AssignOperations(OperationOwner owner, const QString& mask);
// An empty list removes nothing.
Result<> RemoveOperations(OperationOwner owner, const TDatabaseIdArray& operations);
// The machine becomes the default one of the operations that it performs, in place of any other.
Result<> MakeDefaultEngine(TId engineId, const TDatabaseIdArray& operations);
// The operations are left without a default machine, where this one was it.
Result<> ReleaseDefaultEngine(TId engineId, const TDatabaseIdArray& operations);
