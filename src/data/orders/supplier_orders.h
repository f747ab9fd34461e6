// Orders to suppliers: their headers, the register that lists them, and what the list tells of one.
#pragma once

#include "core/result.h"
#include "data/orders/supplier_header.h"
#include "data/orders/supplier_order_states.h"

#include <optional>
#include <vector>

std::optional<SupplierOrderHeader> GetSupplierOrder(TId id);

// Numbers the order in the year of the working date and tells the users who want to know of new supplier orders.
Result<TId> InsertSupplierOrder(const SupplierOrderHeader& order);
// Changes the currency, the two dates and the remarks; the symbol and the supplier stay.
Result<> UpdateSupplierOrder(const SupplierOrderHeader& order);
// With its lines and the reservations waiting for them, unless a receipt has taken from it. Its number is not given
// back.
Result<> DeleteSupplierOrder(TId id);

struct SupplierOrderFilter {
    bool Open = true;
    bool Closed = false;
    TId ItemId = 0; // whose quantities the rows give
};

// A row of the register.
struct TExOrderData {
    TId Id = 0;
    qint64 Number = 0;
    QString Code;
    TId AgentId = 0;
    QString AgentCode; // as shown
    QString AgentName;
    TDay SendDate = 0;
    TDay AcceptDate = 0;
    QString Info;
    TQuantity ItemCount = 0;  // of the filter's item: ordered
    TQuantity ItemRemain = 0; // and still to come
    TOrderState State = TOrderState::Empty;
};

using TExOrderList = std::vector<TExOrderData>;

// An empty order counts as open and as closed alike.
TExOrderList LoadSupplierOrderList(const SupplierOrderFilter& filter);

struct SupplierOrderTotal {
    TMoney Net = 0; // each line rounded to hundredths
    QString ValutCode;
    bool HasLines = false;
};

SupplierOrderTotal GetSupplierOrderTotal(TId id);
