// A firm that sells one goods item, as the sales analyses' walk-through does.
#pragma once

#include "analysis/bindings.h"
#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "entries/menu.h"
#include "sales/invoice_test.h"
#include "support/ledger.h"

class SalesAnalysisTest : public InvoiceTest {
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        BindAnalysisEntries();
        SetValuation(TIndexKind::Goods, TValuation::Fifo);
        T = AddItem({.Kind = TIndexKind::Goods, .Code = "T", .Name = "Towar T", .Groups = "01-02-03"});
    }

    // Issues the item from stock to the buyer on these terms, and invoices it.
    TId Sell(TId buyerId, TId itemId, TQuantity count, TMoney price, TPercent discount)
    {
        const TId issue = Post({.DocType = TDocType::WZ,
                                .StockId = StockOf(TStockType::HAN),
                                .AgentId = buyerId,
                                .Lines = {LineOf(itemId, count, 0)}});
        Execute("update ordercontent M join flow F on F.Id=M.FlowId set M.Price=%d, Discount=%d, VatId=%d"
                " where F.DocumentId=%d",
                price, discount, VatId("23%"), issue);
        m_issue = issue;
        return Registered(InvoiceFor(buyerId, {issue}));
    }

    // 10 at 12,34 and 5 at 13,50, then 12,5 sold at 19,99 less 7,5 %.
    TId SellTheWalkThrough()
    {
        Receive(StockOf(TStockType::HAN), T, 10'000, 123'400);
        Receive(StockOf(TStockType::HAN), T, 5'000, 135'000);
        return Sell(Alfa, T, 12'500, 199'900, 75);
    }

    static QWidget& Open(TMenuItem item, const QString& name)
    {
        MenuOpeners[item]();
        QWidget& window = ShownWindow(name);
        FlushTimers();
        return window;
    }

    QString Year() const { return QString::number(GetSystemYear()); }

    TId T = 0;
    TId m_issue = 0; // the last issue sold
};
