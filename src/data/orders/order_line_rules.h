// The rules that the line editors of customers' orders and offers share: how the reservations of a lowered line are
// cut, which discount a line opens with, and where a proposed price comes from.
#pragma once

#include "core/result.h"
#include "core/types.h"

#include <array>
#include <optional>
#include <vector>

// One reservation of a line, as the cut sees it.
struct ReservationShare {
    TId Id = 0;
    TQuantity Count = 0;

    bool operator==(const ReservationShare&) const = default;
};

struct ReservationCut {
    std::optional<ReservationShare> Reduced; // to its new count
    TDatabaseIdArray Deleted;

    bool operator==(const ReservationCut&) const = default;
};

// What still has to be delivered of a line: the reservations never serve more.
TQuantity LineNeed(TQuantity count, TQuantity done);

// Keeps the reservations, the highest priority first, as long as they fit into the need; the first that does not is
// reduced to what is left, and all after it go.
ReservationCut CutReservations(const std::vector<ReservationShare>& byPriority, TQuantity need);

// An existing line keeps the discount it was saved with, whatever currency its price is in; a new one starts with the
// receiver's general discount.
TPercent OpeningDiscount(std::optional<TPercent> stored, TPercent general);

inline constexpr int PriceLevels = 18;
inline constexpr int NoPriceLevel = PriceLevels;
using CataloguePrices = std::array<TMoney, PriceLevels>;

struct PriceProposal {
    TMoney Price = 0;
    bool InCustomerCurrency = false;

    bool operator==(const PriceProposal&) const = default;
};

// A contract price first, in the customer's currency; else the price of the customer's price list, which is in the
// customer's currency when the list is kept in a foreign one. Nothing without either.
std::optional<PriceProposal> ProposeLinePrice(std::optional<TMoney> contract, int level, const CataloguePrices& prices,
                                              bool levelInForeignCurrency);

// A stored price shown in the other currency, at the rate of one unit of the customer's currency in the base one,
// rounded once, half away from zero.
TMoney ShownLinePrice(TMoney stored, bool storedInCustomerCurrency, bool showInCustomerCurrency, TRate rate);

// What the line editors of orders, offers and requests let through, whoever writes the line: a quantity above 0, a
// price and a discount within their fields, and a due date that a record may bear, or none.
Result<> CheckOrderLineInput(TQuantity count, TMoney price, TPercent discount = 0, TDay doneDate = 0);
