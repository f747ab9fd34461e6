// The chart of accounts, a tree.
#pragma once

#include "core/definitions/enum_set.h"
#include "core/result.h"
#include "core/types.h"
#include "data/finance/account_tree.h"

#include <optional>
#include <unordered_map>

// `accountplan.Kind`: a grouping level, or what the analytics of a final level stand for.
enum class TAccountKind { Group, Fixed, Contractor, Warehouse, Purchase, ProductionOrder };
using TAccountKinds = EnumSet<TAccountKind>;

// The names of the analytics of final levels, from TAccountKind::Fixed on.
inline const QStringList AccountKindNames{"KONKRETNE", "KONTRAHENT", "MAGAZYN", "ZAKUP", "ZLECENIE"};
inline const QStringList AccountOptionNames{"Zwykłe", "Rozrachunkowe", "Wynikowe"};

// The accounts of these kinds that have no sub-accounts, ordered by their full code such as "310-01-2".
LookupList LoadAccountLookup(TAccountKinds kinds);

// Every account, by parent and id.
std::vector<Account> LoadAccountPlan();
// The full code of every account in the tree, such as "310-01-2", by its id.
std::unordered_map<TId, QString> LoadAccountPaths();
std::optional<Account> GetAccount(TId id);
// Checks the place in the tree: the parent, the code among its siblings and the contractors' level.
Result<TId> InsertAccount(const Account& account);
// Only the name changes once an account exists.
Result<> UpdateAccount(const Account& account);
// A leaf only; the warehouses, production-order symbols, purchase-register lines and posting schemes that name it
// then name no account.
Result<> DeleteAccount(TId id);
