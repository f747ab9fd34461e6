// The `static` table: the firm's data and options, as texts. An empty text is never stored.
#pragma once

#include "core/result.h"
#include "core/types.h"

#include <map>

// The Sub of a row; the Id is always 1.
enum class TStaticKey {
    HeaderInfo = 5,
    City = 6, // with the post code
    Street = 7,
    InvoicePlace = 8,
    InvoiceDescription = 17,
    RestrictiveReceipts = 18, // no PP or PW while the order's issues are incomplete
    AutomaticReceiptPrices = 19,
    FirstShiftStart = 20, // seconds from midnight
    SecondShiftStart = 21,
    ThirdShiftStart = 22,
    CashVoucherForInvoices = 23,
    CashVoucherForReceipts = 24,
    FiscalReceiptForInvoices = 25,
    PriceWithoutMaterials = 26, // this cost group and the next three are left out of PP and PW prices
    PriceWithoutTools = 27,
    PriceWithoutServices = 28,
    PriceWithoutOperations = 29,
    OfferRemarks = 30,
    HeaderName = 41,
    SellerName = 42,
    TaxNumber = 43,
};

QString GetStaticValue(TStaticKey key);
// An option is on when it holds "1".
bool GetStaticOption(TStaticKey key);
// Stores the text trimmed.
void SetStaticValue(TStaticKey key, const QString& text);
// All of them, or none.
Result<> SetStaticValues(const std::map<TStaticKey, QString>& texts);

// The firm's name and tax number (NIP), as the seller on an invoice.
QString GetIdentityName();
QString GetIdentityInfo();
// Name, street, city and tax number, as far as they are known: the stamp of a printed page.
QString GetIdentityLine();
// The firm's header name, which stamps the documents that leave the firm.
QString GetStampText();
