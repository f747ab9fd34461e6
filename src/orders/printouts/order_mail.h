// The letter in which an order or a request for an offer goes to a supplier: an HTML body made from the templates,
// handed to the mail program as a "mailto:" link. Pure: the caller reads the order and opens the link.
#pragma once

#include "core/types.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct OrderMailLine {
    QString Code; // the supplier's own code of the item; may be empty
    QString Name;
    QString Unit;
    TQuantity Count = 0;
    TMoney Price = 0;
};

struct OrderMail {
    QString Address; // the supplier's e-mail address, as stored
    QString Title;   // the subject too
    QString Subtitle;
    QString FirmInfo;
    QString SelfName;
    QString SelfAdres;
    QString SelfCity;
    QString SelfNIP;
    QString SupplierName;
    QString SupplierAdres;
    QString SupplierCity;
    QString Info; // lines broken by CR or LF
    bool ShowsPrices = true;
    std::vector<OrderMailLine> Lines;
};

// The link. Every value goes into the body as text, once, so that none can change the letter's markup; the link is
// percent-encoded as UTF-8 throughout, so that none can end the address, the subject or the body, or add a header.
QByteArray OrderMailLink(const OrderMail& mail);
