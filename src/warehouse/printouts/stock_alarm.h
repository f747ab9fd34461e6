// The stock-alarm page: those of a printout's items that are now below their minimum or above their maximum.
#pragma once

#include "report/report.h"
#include "warehouse/printouts/printout_queries.h"

class TAPrintEdge {
public:
    void AddItem(TId stockId, TId itemId) { m_items.insert({stockId, itemId}); }
    void CheckStates() { m_alarms = LoadStockAlarms(m_items); }
    bool HasItems() const { return !m_alarms.empty(); }

    // Sends one message with all the alarms found, when there are any.
    void Notify() const;
    // Has no page without alarms.
    Rpt::Report MakeReport() const;

private:
    StockItemSet m_items;
    std::vector<StockAlarmLine> m_alarms;
};

// Checks the items of such a message again and shows the page, without sending another.
void PrintEdgeFromMessage(const QString& data);
