// A trade warehouse with the goods item T, and documents written straight into the tables where a case needs lines
// that no window would register.
#pragma once

#include "analysis/bindings.h"
#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "entries/menu.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/ui/harness.h"
#include "support/ui/printout.h"

class StockAnalysisTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindAnalysisEntries();
        SetValuation(TIndexKind::Goods, TValuation::Fifo);
        Han = StockOf(TStockType::HAN);
        T = AddItem({.Kind = TIndexKind::Goods, .Code = "T", .Name = "Towar T", .Groups = "01-02-03"});
    }

    // PZ 10 at 12,34 and PZ 5 at 13,50 the day before, WZ 12,5 today.
    void WalkThrough()
    {
        const TDay today = GetSystemDate();
        SetSystemDate(today - 1);
        Receive(Han, T, 10'000, 123'400);
        Receive(Han, T, 5'000, 135'000);
        SetSystemDate(today);
        Post({.DocType = TDocType::WZ,
              .StockId = Han,
              .AgentId = AddAgent("K", "Klient K"),
              .Lines = {LineOf(T, 12'500)}});
    }

    // A document of the kind with one line, written without the ledger: a test that calls it sets LedgerByHand.
    static TId Written(TDocType kind, TId stockId, TId itemId, TQuantity count, TMoney price, TDay regDate = 0,
                       qint64 difference = 0)
    {
        const TId document = Insert("insert into document set StockId=%d, DocType=%d, Number=9000+%d, RegDate=%d",
                                    stockId, kind, itemId, regDate == 0 ? GetSystemDate() : regDate);
        Execute("insert into flow set DocumentId=%d, VocabularyId=%d, Count=%d, Price=%d, Difference=%d", document,
                itemId, count, price, difference);
        return document;
    }

    static QWidget& Open(TMenuItem item, const QString& name)
    {
        MenuOpeners[item]();
        QWidget& window = ShownWindow(name);
        FlushTimers();
        return window;
    }

    TId Han = 0;
    TId T = 0;
};
