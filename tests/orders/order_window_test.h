// The day on which the order windows' stories happen, with the windows of orders bound.
#pragma once

#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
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

    // Ins in an order's lines window: the editor takes one line and saves it, and cancels when it opens again. A
    // picture of the filled editor is saved under `shot` when that is given.
    static void AddLine(QWidget& lines, const QStringList& line, const QString& shot = {})
    {
        ExpectDialog("TAOrderContainEdit", [&](QWidget& editor) {
            ChooseEntry(editor, "EItem", line[0]);
            Type(editor, "ECount", line[1]);
            Type(editor, "EPrice", line[2]);
            Type(editor, "EDiscount", line[3]);
            if (!shot.isEmpty())
                Shot(editor, shot);
            Click(editor, "BtnOk");
        });
        ExpectDialog("TAOrderContainEdit", [](QWidget&) {});
        Press(lines, Qt::Key_Insert);
    }

    struct ExOrderLine {
        TId ItemId = 0;
        TQuantity Count = 0;
        TMoney Price = 0; // in the purchase unit
        QString Unit = "szt";
    };

    // A supplier order sent on the working day, with its lines, as its windows would store it.
    static TId AddExOrder(TId supplier, const std::vector<ExOrderLine>& lines, qint64 number = 250001,
                          const QString& code = "ZD")
    {
        Execute("insert into exordercard set Number=%d, Code='%s', AgentId=%d, SendDate=%d", number, code, supplier,
                GetSystemDate());
        const TId id = SelectValue("select max(Id) from exordercard");
        for (const ExOrderLine& line : lines)
            Execute("insert into exorderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Price=%d, UnitId=%d", id,
                    line.ItemId, line.Count, line.Price, UnitId(line.Unit));
        return id;
    }

    TId Alfa = 0;
    TId Beta = 0;
    TId Goods = 0;
};
