// Customer orders: their headers, the register that lists them, and what the list tells of one.
#pragma once

#include "core/result.h"
#include "data/orders/order_amounts.h"
#include "data/orders/order_states.h"

#include <optional>
#include <vector>

// An `ordercard` row. `AgentId` receives the goods and `PayAgentId` pays for them.
struct CustomerOrder {
    TId Id = 0;
    qint64 Number = 0;
    QString Code;
    TId AgentId = 0;
    TId PayAgentId = 0;
    QString AgentCode; // the customer's own symbol of the order
    TDay RegDate = 0;
    TDay DoneDate = 0;
    QString Info; // lines broken by CR
    bool Closed = false;
};

inline constexpr int OrderCodeLength = 12;
inline constexpr int OrderAgentCodeLength = 24;

std::optional<CustomerOrder> GetCustomerOrder(TId id);

// Numbers the order in the year of the working date, opens it on that date, and tells the users who want to know.
// A new order is always open.
Result<TId> InsertCustomerOrder(const CustomerOrder& order);
// Changes the customer's symbol, the due date, the remarks and the closed mark. A due date before that of a line
// is refused.
Result<> UpdateCustomerOrder(const CustomerOrder& order);
// With its lines and its reservations, unless an issue has been registered against it.
Result<> DeleteCustomerOrder(TId id);

struct CustomerOrderFilter {
    bool Open = true;
    bool Closed = false;
    TId ItemId = 0; // whose quantities the rows give
};

// A row of the register.
struct TOrderData {
    TId Id = 0;
    qint64 Number = 0;
    QString Code;
    TId AgentId = 0;
    QString AgentKey; // the receiver's contractor code, as shown
    QString AgentName;
    TPercent Discount = 0; // the buyer's general one
    QString PayAgentName;
    QString AgentCode;
    TDay RegDate = 0;
    TDay DoneDate = 0;
    TDay FirstDelivery = 0; // the earliest due date of a line, a line without one having the order's
    bool Closed = false;
    QString Info;
    TQuantity ToDeliver = 0; // of the filter's item
    TQuantity Ordered = 0;
    qint64 Lines = 0;
    bool Started = false; // something delivered, or reserved for a line
    TCustomerOrderStatus Status = TCustomerOrderStatus::Empty;
};

using TOrderList = std::vector<TOrderData>;

TOrderList LoadCustomerOrderList(const CustomerOrderFilter& filter);

// The lines' terms, each with its own VAT rate.
std::vector<OrderLineTerms> LoadCustomerOrderTerms(TId orderId);
