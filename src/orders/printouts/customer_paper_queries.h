// What the papers sent to customers read: an order or an offer with its buyer and receiver, and its lines.
#pragma once

#include "core/types.h"
#include "data/dictionaries/contractors.h"

#include <optional>
#include <vector>

// The two tables of such a paper, the headers and their lines, which orders and offers have in the same shape.
struct CustomerPaperTables {
    QString Headers;
    QString Lines;
};

inline const CustomerPaperTables CustomerOrderTables{"ordercard", "orderrequest"};
inline const CustomerPaperTables OfferTables{"emordercard", "emorderrequest"};

struct CustomerPaperParty {
    TId Id = 0;
    AgentHeader Agent;
    QString PersonName;
};

struct CustomerPaperHeader {
    qint64 Number = 0;
    QString Code;
    QString AgentCode; // the customer's own symbol of it
    QString Info;      // lines broken by CR
    TDay DoneDate = 0;
    CustomerPaperParty Buyer;
    CustomerPaperParty Receiver;
    QString BuyerValut; // empty when the buyer trades in the base currency
};

struct CustomerPaperLine {
    QString Sign; // the buyer's own code of the item
    QString Name;
    QString Unit;
    TQuantity Count = 0;
    TMoney Price = 0;
    TPercent Discount = 0;
    TDay DoneDate = 0;
    bool UseValut = false; // the price is in the buyer's currency
    bool HasVat = false;
    TPercent VatPercent = 0;
};

std::optional<CustomerPaperHeader> LoadCustomerPaperHeader(const CustomerPaperTables& tables, TId id);
// In the order in which they were written.
std::vector<CustomerPaperLine> LoadCustomerPaperLines(const CustomerPaperTables& tables, TId id, TId buyerId);
