// Customers' requests for offers: their headers, the register that lists them, the copying of their lines into
// another offer or a customer order, and each user's footer printed under an offer.
#pragma once

#include "core/result.h"
#include "data/orders/customer_orders.h"

// An `emordercard` row has the fields of a customer order's header but the closed mark.
using Offer = CustomerOrder;

std::optional<Offer> GetOffer(TId id);

// Numbers the offer in the year of the working date, registers it on that date, and tells the users who want to know.
Result<TId> InsertOffer(const Offer& offer);
// Changes the customer's symbol, the due date and the remarks. A due date before that of a line is refused.
Result<> UpdateOffer(const Offer& offer);
// With its lines.
Result<> DeleteOffer(TId id);

// Every line of the offer in its order, added to the other offer or to the customer order, each with nothing
// delivered; all of them or none.
Result<> CopyOfferToOffer(TId offerId, TId targetOfferId);
Result<> CopyOfferToOrder(TId offerId, TId orderId);

// A row of the register.
struct TEmOrderData {
    TId Id = 0;
    qint64 Number = 0;
    QString Code;
    TId AgentId = 0;
    QString AgentKey; // the receiver's contractor code, as shown
    QString AgentName;
    QString PayAgentName;
    TPercent Discount = 0; // the buyer's general one
    QString AgentCode;
    TDay RegDate = 0;
    TDay DoneDate = 0;
};

using TEmOrderList = std::vector<TEmOrderData>;

TEmOrderList LoadOfferList();

// The lines' terms, each with its own VAT rate.
std::vector<OrderLineTerms> LoadOfferTerms(TId offerId);

// The footer of the user's offers, lines broken by CR LF.
QString GetUserSignature(TId userId);
Result<> SetUserSignature(TId userId, const QString& signature);
