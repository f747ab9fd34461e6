// The card on which a contractor is added or changed.
#pragma once

#include "core/definitions/rights.h"
#include "core/types.h"

#include <optional>

inline constexpr TRights AgentEditRights{TRight::CustomerOrdersEdit, TRight::ContractorsEdit, TRight::DocumentsEdit,
                                         TRight::Invoicing};

// What a new card starts with.
struct AgentPreset {
    bool Supplier = true;
    bool Receiver = true;
    bool Domestic = true;
    bool Retail = false;
};

// The id 0, or that of a contractor deleted meanwhile, opens a new card. Gives the id of the saved contractor.
std::optional<TId> EditAgent(TId id, const AgentPreset& preset = {});
