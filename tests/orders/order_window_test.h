// The day on which the order windows' stories happen, with the windows of orders bound.
#pragma once

#include "core/dates.h"
#include "data/admin/state.h"
#include "orders/bindings.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"

class OrderWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindOrderEntries();
        SetClock(QDateTime({2025, 3, 10}, {9, 0}));
        SetSystemDate(ToDay(2025, 3, 10));
    }

    // Fills the order line editor.
    static void TypeLine(QWidget& editor, const QString& item, const QString& count, const QString& price,
                         const QString& discount)
    {
        ChooseEntry(editor, "EItem", item);
        Type(editor, "ECount", count);
        Type(editor, "EPrice", price);
        Type(editor, "EDiscount", discount);
    }
};
