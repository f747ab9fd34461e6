// Couplings: items that are made together in one run. An item belongs to at most one; a coupling comes with its first
// component and goes with its last, and any change of its components detaches the production orders that carry it.
#pragma once

#include "core/result.h"
#include "data/items/item_sql.h"

#include <optional>

struct Compaund {
    TId Id = 0;
    QString Code;
    TId SourceItemId = 0; // the item it is named under
};

struct CompaundKey {
    TId CompaundId = 0;
    TId ComponentId = 0;
};

struct CompaundComponent {
    TId ComponentId = 0;
    qint64 Count = 0; // the whole units that one run gives
};

struct CompaundMembership {
    TId CompaundId = 0;
    qint64 Count = 0; // the whole units of the item that one run gives
};

struct CompaundRow {
    TId Id = 0;
    QString Code;
    ItemLabel Source;
};

struct CompaundContentRow {
    ItemLabel Item;
    qint64 Count = 0;
};

// The production orders of one run of a coupling.
struct CoupledRun {
    TId CompaundId = 0;
    qint64 CompaundCode = 0;
};

Result<TId> InsertCompaund(const Compaund& coupling, CompaundComponent first);
Result<> AddCompaundItem(TId compaundId, CompaundComponent component);
Result<> UpdateCompaundItem(TId compaundId, CompaundComponent component);
Result<> DeleteCompaundItem(CompaundKey key);

// These two take no lock.
void DetachCompaundOrders(TId compaundId);
void DetachCoupledOrders(CoupledRun run);

std::optional<Compaund> GetCompaund(TId compaundId);
std::optional<qint64> GetCompaundItemCount(CompaundKey key);
std::optional<CompaundMembership> GetIndexCompaund(TId vocabularyId);
std::vector<CompaundComponent> LoadCompaundMembers(TId compaundId);
// Both in the order of the item codes.
std::vector<CompaundRow> LoadCompaundList();
std::vector<CompaundContentRow> LoadCompaundContent(TId compaundId);
