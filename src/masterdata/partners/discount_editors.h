// The dialogs that change a customer's conditions for one item, and the discount for many.
#pragma once

#include "core/definitions/rights.h"
#include "core/types.h"

#include <optional>

inline constexpr TRights DiscountRights{TRight::CustomerOrdersEdit, TRight::ContractorsEdit, TRight::Invoicing};
// In place of an item's own discount.
inline constexpr TPercent GeneralDiscount = -1;

// "CODE: name"; empty for a contractor that does not exist.
QString CustomerCaption(TId agentId);

// Gives the item whose conditions were saved, which need not be the one it started on.
std::optional<TId> ExecuteDiscountEdit(TId agentId, TId itemId);
// Only asks: gives the discount, or GeneralDiscount.
std::optional<TPercent> ExecuteDiscountGroupEdit(TId agentId);
