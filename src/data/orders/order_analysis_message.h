// The text of a notification that opens an analysis of customer orders on another workstation with the sender's
// filters and ticked orders: "from|to|contractor|mask|id,id,...", dates as day numbers and 0 for none. The mask
// travels as the edit shows it, separators included.
#pragma once

#include "core/types.h"

#include <QString>

#include <optional>

struct OrderAnalysisMessage {
    TDay From = 0;
    TDay To = 0;
    TId AgentId = 0;
    QString Mask;
    TDatabaseIdArray OrderIds;

    bool operator==(const OrderAnalysisMessage&) const = default;
};

QString OrderAnalysisMessageText(const OrderAnalysisMessage& message);
// None when a date or the contractor is missing or not a number. An id that is not a number is left out.
std::optional<OrderAnalysisMessage> ParseOrderAnalysisMessage(const QString& text);
