// The day on which the order windows' stories happen, with the windows of orders bound.
#pragma once

#include "core/dates.h"
#include "data/admin/state.h"
#include "data/items/trade_conditions.h"
#include "orders/bindings.h"
#include "support/items.h"
#include "support/master_data.h"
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

    // The two contractors and the goods of the list windows' stories.
    void AddBuyersAndGoods()
    {
        Alfa = AddAgent("ALFA", "Alfa Meble");
        Beta = AddAgent("BETA", "Beta Dom");
        Goods = AddItem({.Kind = TIndexKind::Goods, .Code = "A", .VatId = VatId("8%")});
    }

    // Ins in an order's or an offer's lines window: the editor takes one line and saves it, and cancels when it opens
    // again. A picture of the filled editor is saved under `shot` when that is given.
    static void AddLine(QWidget& lines, const QStringList& line, const QString& shot = {})
    {
        const QString editorName = lines.objectName() + "Edit";
        ExpectDialog(editorName, [&](QWidget& editor) {
            ChooseEntry(editor, "EItem", line[0]);
            Type(editor, "ECount", line[1]);
            Type(editor, "EPrice", line[2]);
            Type(editor, "EDiscount", line[3]);
            if (!shot.isEmpty())
                Shot(editor, shot);
            Click(editor, "BtnOk");
        });
        ExpectDialog(editorName, [](QWidget&) {});
        Press(lines, Qt::Key_Insert);
    }

    // BETA's terms for the item: 7,35 a piece (or whatever unit is given), at least 10 in packages of 5.
    void AddSupplierTerms(TId itemId, TId unitId = 0, TMoney price = 73'500)
    {
        if (Beta == 0)
            Beta = AddAgent("BETA", "Beta Dom");
        OrThrow(SaveExPrice({.AgentId = Beta,
                             .VocabularyId = itemId,
                             .UnitId = unitId != 0 ? unitId : UnitId("szt"),
                             .Price = price,
                             .MinValue = 10'000,
                             .DivValue = 5'000,
                             .DelayDay = 7,
                             .Sign = "BETA-" + QString::number(itemId)}));
    }

    TId Alfa = 0;
    TId Beta = 0;
    TId Goods = 0;
};
