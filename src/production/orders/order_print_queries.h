// What the printouts of a production order read.
#pragma once

#include "data/production/order_rules.h"
#include "data/production/production_orders.h"

struct PrintedCommision {
    CommisionInfo Order;
    QString KeyName;
    QString PicNumber; // of the product
};

// The customer's order that the output is reserved for.
struct CustomerReference {
    QString OrderNumber; // the customer's own, when it is known
    QString CustomerCode;
    TDay DueDate = 0;
};

// Raises when the order is gone.
PrintedCommision GetPrintedCommision(TId id);
// The first one; all empty when there is none.
CustomerReference GetCustomerReference(const CommisionInfo& order);
// By parent and step, so the operations come in the order of their stages.
std::vector<LimitContentRow> LoadPrintedCardLines(TId commisionId);
