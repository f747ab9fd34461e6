// What a customer order has come to, from its lines, its deliveries and its reservations.
#pragma once

#include "core/definitions/code_table.h"

#include <QString>

enum class TCustomerOrderStatus { Empty, Received, InProgress, Closed };

extern const CodeTable<TCustomerOrderStatus, QString, 4> CustomerOrderStatusNames;

struct CustomerOrderProgress {
    qint64 Lines = 0;
    bool Closed = false;
    // Something has been delivered, or stock or a coming delivery is reserved for a line.
    bool Started = false;
};

TCustomerOrderStatus CustomerOrderStatusOf(const CustomerOrderProgress& progress);
