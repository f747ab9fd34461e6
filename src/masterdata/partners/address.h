// How a contractor's address is stored, and what may stand in it.
#pragma once

#include <QStringList>

struct DomesticAddress {
    QString Postal;
    QString City;
    QString Street;
};

// Missing lines are empty, and those after the third are dropped.
DomesticAddress SplitAddress(const QString& stored);
QString JoinAddress(const DomesticAddress& address);

// Whether a foreign address has room in the head of an export invoice.
bool FitsInvoiceHeader(const QStringList& lines);

// An address or a contact text as a details pane shows it.
QString AsDetail(QString lines);
