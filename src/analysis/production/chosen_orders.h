// A list of production orders that the user builds with the order picker, adding and removing orders in groups, for
// the windows that analyse a list of orders; and the chooser of such a list for the cost settlement.
#pragma once

#include "analysis/production/order_list_queries.h"
#include "ui/event.h"
#include "ui/lists/list_view.h"
#include "ui/window.h"

#include <QWidget>

// The list "EList" under its caption, dark red while it is empty, and "Dodaj" (Ins) and "Usuń" (Del), which the
// window places in its button row. The orders keep the order in which they were added; the list shows them sorted.
class ChosenOrders : public QWidget {
public:
    ChosenOrders(Window& window, const QString& caption);

    const TDatabaseIdArray& Ids() const { return m_ids; }
    void SetIds(const TDatabaseIdArray& ids);
    bool IsEmpty() const { return m_ids.empty(); }
    // As the list shows them.
    std::vector<TCommisionListRow> ShownRows() const { return EList->SortedRows(); }

    // After every change of the orders.
    Event<> OnChange;

    ListView<TCommisionListRow>* const EList;
    Command* const BtnAdd;
    Command* const BtnDelete;

private:
    void Change(bool add);

    TDatabaseIdArray m_ids;
};

// The orders whose costs are settled: `text` their numbers joined by ", ", `hint` one per line. False when the user
// gives up, and then nothing changes.
bool PickCommisionIdsFor(TDatabaseIdArray& ids, QString& text, QString& hint);
