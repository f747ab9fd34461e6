// Whether customer orders can be served: for each item that they still need, what the warehouses hold free, what open
// production and supplier orders will bring, the minimum stock, and so what is missing. All in thousandths of the
// item's base unit; the letters are those of the printed heading.
#pragma once

#include "core/types.h"

// What is known of one item, each figure summed on its own.
struct FeasibilityFacts {
    TQuantity Ordered = 0;           // d: ordered less issued, over the chosen orders
    TQuantity ReservedForOrders = 0; // waiting for the chosen orders, wherever it waits
    TQuantity Stock = 0;             // in the warehouses that count
    TQuantity ReservedOnStock = 0;   // for anyone, in those warehouses
    TQuantity InProduction = 0;      // open production orders, still to be made
    TQuantity ReservedOnProduction = 0;
    TQuantity OnSupplierOrders = 0; // open supplier lines, still to come, in base units
    TQuantity ReservedOnSupplierOrders = 0;
    TQuantity Minimum = 0; // n
};

struct Feasibility {
    TQuantity Ordered = 0;   // d
    TQuantity Need = 0;      // Z = d − reserved for the orders
    TQuantity Available = 0; // m = stock − reserved on it; negative when more is reserved than held
    TQuantity Expected = 0;  // p = (production − its reservations) + (supplier orders − theirs)
    TQuantity Minimum = 0;   // n

    TQuantity Missing() const { return Need - Available; }     // B = Z − m
    TQuantity ToOrder() const { return Missing() - Expected; } // L = B − p
    TQuantity Shortage() const { return ToOrder() + Minimum; } // X = L + n
    // Only items still needed are listed.
    bool IsListed() const { return Need > 0; }
};

Feasibility FeasibilityOf(const FeasibilityFacts& facts);
