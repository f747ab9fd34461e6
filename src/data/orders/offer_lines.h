// The lines of a customer's request for an offer (`emorderrequest`), as its lines window shows them and its line
// editor writes them. An item is offered once per offer, and a line is known by the offer and the item.
#pragma once

#include "core/result.h"
#include "data/items/item_sql.h"
#include "data/orders/customer_order_lines.h"

#include <optional>
#include <vector>

std::optional<OrderLinesHeading> GetOfferLinesHeading(TId offerId);

// A row of the lines window.
struct TEmOrderContainData {
    ItemLabel Item;
    TQuantity Count = 0;
    TMoney Price = 0; // as stored
    bool UseValut = false;
    TPercent Discount = 0;
    TPercent VatPercent = 0; // 0 for a line without a rate
    QString VatCode;
    TDay DoneDate = 0;
    QString Info;
};

// In the order in which they were written.
std::vector<TEmOrderContainData> LoadOfferLineRows(TId offerId);

// The lines of these items, all of them or none.
Result<> DeleteOfferLines(TId offerId, const TDatabaseIdArray& itemIds);

// What the line editor reads of the offer and of its receiver.
std::optional<OrderLineSetting> GetOfferLineSetting(TId offerId);

// A line has the fields of a customer order's line; `OrderId` is the offer's.
using OfferLine = CustomerOrderLine;

std::optional<OfferLine> GetEmOrderRequest(TId offerId, TId itemId);

// An item offered once per offer; the line's date within the offer's due date. A price in the customer's currency is
// stored without a discount.
Result<> InsertOfferLine(const OfferLine& line);
Result<> UpdateOfferLine(const OfferLine& line);
