// Requests for offers to suppliers (`imordercard`, `imorderrequest`): their headers and lines, the register that lists
// them, the copying of their lines into another request or a supplier order, and what their paper prints.
#pragma once

#include "core/definitions/names.h"
#include "core/result.h"
#include "data/dictionaries/contractors.h"
#include "data/items/item_sql.h"
#include "data/orders/customer_order_lines.h"
#include "data/orders/order_amounts.h"
#include "data/orders/supplier_header.h"

#include <optional>
#include <vector>

using OfferRequest = SupplierOrderHeader;

std::optional<OfferRequest> GetOfferRequest(TId id);

// Numbers the request in the year of the working date and tells the users who want to know of supplier orders.
Result<TId> InsertOfferRequest(const OfferRequest& request);
// Changes the supplier, the currency, the dates and the remarks.
Result<> UpdateOfferRequest(const OfferRequest& request);
// With its lines.
Result<> DeleteOfferRequest(TId id);

// Every line of the request, added to the other request or to the supplier order (with nothing received); all of
// them or none.
Result<> CopyOfferRequestToRequest(TId requestId, TId targetRequestId);
Result<> CopyOfferRequestToExOrder(TId requestId, TId exOrderId);

// What a request has come to: empty without quantities, then created, sent and confirmed.
TOrderState OfferRequestStateOf(TQuantity ordered, TDay sendDate, TDay acceptDate);

// A row of the register.
struct TImOrderData {
    TId Id = 0;
    qint64 Number = 0;
    QString Code;
    TId AgentId = 0;
    QString AgentKey; // the supplier's contractor code, as shown
    TDay SendDate = 0;
    TDay AcceptDate = 0;
    TQuantity Ordered = 0; // of all lines
    TOrderState State = TOrderState::Empty;
};

std::vector<TImOrderData> LoadOfferRequestList();

// What the register tells of the focused request.
struct OfferRequestSummary {
    QString AgentName;
    TMoney Net = 0;
    QString ValutCode; // empty for a request without a currency
};

OfferRequestSummary GetOfferRequestSummary(TId id);

// The supplier as the lines window heads with it, and as its export writes it.
struct OfferRequestSupplier {
    OrderLinesHeading Heading;
    TId AgentId = 0;
    QString Contact;
    QString Info;
    QString Address; // its lines broken by CR LF and a tab, the street first at home
};

std::optional<OfferRequestSupplier> GetOfferRequestSupplier(TId requestId);

// A row of the lines window, in the shape of the lines frame. The item's unit is the line's.
struct TImOrderContainData {
    ItemLabel Item;
    TId UnitId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    QString Sign; // the supplier's own code of the item
    bool UseValut = false;
    TPercent Discount = 0;
    TPercent VatPercent = 0;
    QString VatCode;
};

// In the items' code order.
std::vector<TImOrderContainData> LoadOfferRequestLines(TId requestId);

// An `imorderrequest` row, keyed by the request and the item; count and price in the line's unit.
struct OfferRequestLine {
    TId OrderId = 0;
    TId ItemId = 0;
    TQuantity Count = 0;
    TMoney Price = 0; // whole hundredths
    TId UnitId = 0;
};

std::optional<OfferRequestLine> GetImOrderRequest(TId requestId, TId itemId);
// An item once per request.
Result<> InsertOfferRequestLine(const OfferRequestLine& line);
Result<> UpdateOfferRequestLine(const OfferRequestLine& line);
Result<> DeleteOfferRequestLines(TId requestId, const TDatabaseIdArray& itemIds);

// What the paper sent to the supplier prints.
struct OfferRequestPaperHeader {
    qint64 Number = 0;
    QString Code;
    AgentHeader Supplier;
    QString PersonName;
    QString Info; // lines broken by CR
    TDay SendDate = 0;
};

struct OfferRequestPaperLine {
    QString Sign;
    QString Name;
    QString Unit; // the line's
    TQuantity Count = 0;
};

std::optional<OfferRequestPaperHeader> LoadOfferRequestPaperHeader(TId requestId);
std::vector<OfferRequestPaperLine> LoadOfferRequestPaperLines(TId requestId);
