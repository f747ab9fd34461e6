// The lines of a customer order (`orderrequest`), as its lines window shows them and its line editor writes them.
#pragma once

#include "core/result.h"
#include "data/items/item_sql.h"
#include "data/orders/order_line_rules.h"

#include <optional>
#include <vector>

// What the lines window heads with: the order and its buyer.
struct OrderLinesHeading {
    qint64 Number = 0;
    QString Code;
    QString BuyerCode; // as shown
    QString BuyerName;
    TId BuyerValutId = 0; // 0 for the base currency
    // A supplier's document keeps its prices in a currency of its own, which its sums name; 0 for the base one.
    TId PriceValutId = 0;
};

std::optional<OrderLinesHeading> GetCustomerOrderLinesHeading(TId orderId);

// A row of the lines window. `Reserved` and `Waiting` are those of the item's first line.
struct TOrderContainData {
    ItemLabel Item;
    TId UnitId = 0;
    TId VatId = 0;
    TQuantity Count = 0;
    TQuantity Done = 0;
    TMoney Price = 0; // as stored
    bool UseValut = false;
    TPercent Discount = 0;
    TPercent VatPercent = 0; // 0 for a line without a rate
    QString VatCode;
    TDay DoneDate = 0;
    QString Info;
    TQuantity Reserved = 0; // in warehouses
    TQuantity Waiting = 0;  // on supplier orders and production orders
};

using TOrderContainList = std::vector<TOrderContainData>;

// In the order of the lines, with the reservations read once for all of them.
TOrderContainList LoadCustomerOrderLineRows(TId orderId);

// Deletes the lines of these items with their reservations; a line already issued against the order stays.
Result<> DeleteCustomerOrderLines(TId orderId, const TDatabaseIdArray& itemIds);

// What the line editor reads of the order and of its receiver.
struct OrderLineSetting {
    qint64 Number = 0;
    QString Code;
    TDay RegDate = 0;
    TDay DoneDate = 0;
    TId ReceiverId = 0;
    TPercent Discount = 0; // the receiver's general one
    TId VatId = 0;
    int PriceLevel = NoPriceLevel;
};

std::optional<OrderLineSetting> GetOrderLineSetting(TId orderId);

// Offers keep their headers and lines like orders, in tables of their own.
enum class LineBook { Orders, Offers };
std::optional<OrderLineSetting> GetLineSetting(LineBook book, TId headerId);

// An `orderrequest` row, keyed by the order and the item.
struct CustomerOrderLine {
    TId OrderId = 0;
    TId ItemId = 0;
    TQuantity Count = 0;
    TMoney Price = 0; // whole hundredths
    bool UseValut = false;
    TPercent Discount = 0;
    TId VatId = 0;
    TDay DoneDate = 0;
    QString Info;
};

std::optional<CustomerOrderLine> GetOrderLine(TId orderId, TId itemId);
std::optional<CustomerOrderLine> GetLineOf(LineBook book, TId headerId, TId itemId);

// An item ordered once per order; the line's date within the order's due date.
Result<> InsertCustomerOrderLine(const CustomerOrderLine& line);
// Never below what has been delivered; a lowered line cuts its reservations down to what is still to deliver.
Result<> UpdateCustomerOrderLine(const CustomerOrderLine& line);

// The item's catalogue prices, one per price list.
CataloguePrices GetIndexPriceColumns(TId itemId);
// What a line shows and proposes of an item for its receiver, read at one moment: his code for it, its PKWiU and
// catalogue prices, and the VAT rate, contract price and discount that apply to him.
struct LineItemTerms {
    QString Sign;
    QString Pkwiu;
    CataloguePrices Prices{};
    TId VatId = 0;
    std::optional<TMoney> AgreedPrice;
    TPercent Discount = 0;
};
LineItemTerms ReadLineItemTerms(TId receiverId, TId itemId);
// Whether the price list is kept in a currency other than the base one.
bool PriceListInForeignCurrency(int level);
