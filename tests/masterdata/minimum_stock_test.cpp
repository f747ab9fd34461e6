#include "data/admin/state.h"
#include "data/items/stock_cards.h"
#include "masterdata/stock/minimum_stock.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"

using MinimumStockTest = WindowTest;

TEST_F(MinimumStockTest, TheMinimumBecomesWhatWasIssuedInTheLastDays)
{
    const TId han = StockOf(TStockType::HAN);
    const TId screw = AddItem({.Kind = TIndexKind::Goods, .Name = "Śruba M8"});
    const TId idle = AddItem({.Kind = TIndexKind::Goods, .Name = "Nakrętka M8"});
    const TId dropped = AddItem({.Kind = TIndexKind::Goods, .Name = "Podkładka"});
    AddItem({.Kind = TIndexKind::Goods, .Name = "Bez karty"});
    Receive(han, {LineOf(screw, 100'000, 10'000), LineOf(idle, 1'000, 10'000), LineOf(dropped, 1'000, 10'000)});
    Execute("update edge set MinState=5");
    Execute("update document set RegDate=%d where Id=%d", GetSystemDate() - 60, Issue(han, screw, 20'000));
    const TId issue = Issue(han, screw, 9'500);
    Correct(issue, {Against(issue, 0, -3'000)});

    ShowMinStockRecalc();
    QWidget& window = ShownWindow("TAMinStockRecalc");
    Type(window, "EStock", "HAN");
    for (int pass = 0; pass < 2; ++pass) {
        ExpectDialog("TAIndexWildCard", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
        Click(window, "BtnAdd");
    }
    FlushTimers();
    EXPECT_EQ(ListCells(window, "Kalkulowany"), (Lines{"7", "0", "0"}));
    EXPECT_TRUE(RowStyle(window, "Podkładka", 4).Bold);
    Shot(window, "minimum_stock");
    FocusRow(window, "Podkładka");
    Click(window, "BtnDelete");

    Type(window, "ECount", "61");
    EXPECT_FALSE(IsEnabled(window, "BtnOverwrite"));
    FlushTimers();
    ExpectMessage("Kontynuować ?", MsgButton::Yes);
    Click(window, "BtnOverwrite");
    EXPECT_EQ(Rows("select MinState from edge order by VocabularyId"), (QStringList{"27", "0", "5"}));
    EXPECT_EQ(ListCells(window, "Akt. minimum"), (Lines{"27", "0"}));
}
