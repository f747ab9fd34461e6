#include "core/dates.h"
#include "entries/analyses.h"
#include "masterdata/stock/group_history.h"
#include "masterdata/stock/history_queries.h"
#include "masterdata/stock/item_history.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"

#include <QHeaderView>
#include <QScopedValueRollback>

namespace {

// 10 at 10.00 and 5 at 12.3457 came in, 12.5 went out, and then the first price was corrected to 11.00.
class StockHistoryTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        han = StockOf(TStockType::HAN);
        item = AddItem({.Kind = TIndexKind::Goods, .Name = "Śruba M8"});
        const TId first = Post({.DocType = TDocType::PZ,
                                .StockId = han,
                                .Info = "Dostawa marcowa",
                                .AgentId = TestSupplier(),
                                .Extention = "WZ 7/26",
                                .Lines = {LineOf(item, 10'000, 100'000)}});
        Receive(han, item, 5'000, 123'457);
        issue = Issue(han, item, 12'500);
        Correct(first, {Against(first, 0, -10'000), LineOf(item, 10'000, 110'000)});
    }

    TId han = 0;
    TId item = 0;
    TId issue = 0;
};

} // namespace

TEST_F(StockHistoryTest, TheRunningStockEndsAtWhatTheWarehouseHolds)
{
    Receive(AddStock("H2", TStockType::HAN), item, 1'000, 100'000);
    ExpectDialog("TAIndexHistory", [](QWidget& window) {
        EXPECT_EQ(ListCells(window, "Stan {szt}"), (Lines{"10,000", "15,000", "5,000", "2,500", "12,500", "2,500"}));
        EXPECT_EQ(ListCells(window, "Stan {PLN}"),
                  (Lines{"100,0000", "161,7285", "61,7285", "30,8643", "140,8643", "30,8643"}));
        EXPECT_EQ(ListCells(window, "Rozchód {PLN}"), (Lines{"", "", "100,0000", "30,8643", "", ""}));
        EXPECT_EQ(ListCells(window, "Dotyczy"), (Lines{"WZ 7/26", "", "", "", "PZ/00001/HAN", "PZ/00001/HAN"}));
        EXPECT_EQ(ListCells(window, "Kontrahent"), (Lines{"DOST", "DOST", "ODB", "ODB", "", ""}));
        EXPECT_EQ(DetailLines(window), Lines{"Opis | Dostawa marcowa"});
        Shot(window, "item_history");
        Type(window, "EYearFilter", "2025");
        FlushTimers();
        EXPECT_TRUE(ListLines(window).empty());
    });
    ExecuteIndexHistory(han, item);
}

TEST_F(StockHistoryTest, EachKindOfDocumentShowsItsOwnLinks)
{
    const TDay today = ToDay(2026, 3, 10);
    // "ignore" leaves the columns that do not matter here empty.
    Execute("insert ignore into ordercard set Id=1,Number=15,Code='ABC'");
    Execute("insert ignore into invoice set Id=1,InvoiceType=%d,Number=12,Code='K',RegDate=%d", TInvoiceType::FV,
            today);
    Execute("insert ignore into exinvoice set Id=1,Code='F 9/26',RegDate=%d", today);
    Execute("insert ignore into commcode set Id=99,Code='ZX'");
    Execute("insert ignore into commision set Id=1,CommCodeId=99,Number=4,Code='A'");
    Execute("insert into documentorder values (%d,1)", issue);
    Execute("insert into documentinvoice values (%d,1)", issue);
    Execute("insert into documentexinvoice values (%d,1)", issue);
    Execute("insert into documentcommision values (%d,1)", issue);
    Execute("insert into documentstock values (%d,%d)", issue, StockOf(TStockType::SUR));
    Execute("insert into documentemployer values (%d,%d)", issue, AddEmployee("JK"));

    using enum TDocType;
    for (const auto& [type, expected] : {std::pair{PZ, "F 9/26  2026-03-10||ODB"},
                                         {WZ, "000015-ABC|FV/00012/K/2026|ODB"},
                                         {RW, "ZX-0000004-A||"},
                                         {PPN, "ZX-0000004-A||JK"},
                                         {MMMinus, "|SUR|"},
                                         {PK, "||"}}) {
        Execute("update document set DocType=%d where Id=%d", type, issue);
        const DocumentBasis shown = LoadItemHistory({han, item, today, today}).at(2).Document;
        EXPECT_EQ(shown.Basis + '|' + shown.Concerns + '|' + shown.Counterpart, expected);
    }
    Execute("update document set DocType=%d where Id=%d", WZ, issue);
}

TEST_F(StockHistoryTest, AReturnLeadsBackToItsIssueAndToTheDelivery)
{
    Post({.DocType = TDocType::PZZ, .StockId = han, .AgentId = TestReceiver(), .Lines = {Against(issue, 1, 1'000)}});
    TDatabaseIdArray traced;
    const QScopedValueRollback<decltype(ExecuteAnalizeContented)> bound(ExecuteAnalizeContented,
                                                                        [&](const auto& ids) { traced = ids; });
    ExpectDialog("TAIndexHistory", [](QWidget& window) {
        FocusRow(window, "PZZ/00001/HAN");
        EXPECT_TRUE(FocusedLine(window).ends_with("PZ/00002/HAN | WZ/00001/HAN"));
        Press(window, Qt::Key_F7);
        Press(window, Qt::Key_Backspace);
        EXPECT_TRUE(FocusedLine(window).starts_with("WZ/00001/HAN"));
        Press(window, Qt::CTRL | Qt::Key_Backspace);
        EXPECT_TRUE(FocusedLine(window).starts_with("PZ/00002/HAN"));
    });
    ExecuteIndexHistory(han, item);
    EXPECT_EQ(traced, TDatabaseIdArray{2});
}

TEST_F(StockHistoryTest, TheStockColumnsNeedTheOrderOfRegistrationAndStayBesideTheirTurnover)
{
    ExpectDialog("TAIndexHistory", [](QWidget& window) {
        const Lines titles = ListTitles(window);
        ClickTitle(window, "Dokument");
        Settle();
        EXPECT_EQ(ListTitles(window).size(), titles.size() - 2);
        ClickTitle(window, "Data Rej.");
        Settle();
        ClickTitle(window, "Stan {PLN}");
        Settle();
        EXPECT_EQ(ListCells(window, "Stan {szt}").front(), "10,000");

        QHeaderView& header = *Find<ListViewBase>(window, "VList").header();
        header.moveSection(0, 3);
        EXPECT_EQ(header.visualIndex(0), 0);
        header.moveSection(0, 4);
        EXPECT_EQ(header.visualIndex(0), 4);
    });
    ExecuteIndexHistory(han, item);
}

TEST_F(StockHistoryTest, AWarehouseThatKeepsNoStockShowsNoValuesAndNoLots)
{
    ExpectDialog("TAIndexHistory", [](QWidget& window) {
        EXPECT_EQ(ListTitles(window), (Lines{"Dokument", "Data Rej.", "Przychód {Ilość}", "Rozchód {Ilość}", "Podstawa",
                                             "Dotyczy", "Kontrahent"}));
    });
    ExecuteIndexHistory(StockOf(TStockType::USL), item);
}

TEST_F(StockHistoryTest, SumsByKindShowTheDeviationAndLeaveOutOpeningBalances)
{
    const TId other = AddItem({.Kind = TIndexKind::Goods});
    Receive(han, other, 1'000, 20'000);
    LedgerByHand = true; // an opening balance without the closing document of the year before
    Execute("update document set DocType=%d where Id=%d", TDocType::BO, Receive(han, item, 9'000, 10'000));
    ExpectDialog("TAGroupHistory", [](QWidget& window) {
        EXPECT_EQ(ListLines(window, "EList"),
                  (Lines{"PZ | 15,000 |  | 171,7285 | ", "WZ |  | 12,500 |  | 130,8643", "ODCH |  |  | -9,9999 | "}));
        EXPECT_EQ(TextOf(window, "EValueIn"), "161,7286");
        Shot(window, "group_history");

        Type(window, "EItem", "");
        EXPECT_EQ(ListLines(window, "EList").front(), "PZ |  |  | 173,7285 | ");
        EXPECT_FALSE(IsShown(window, "ECountIn"));
        Type(window, "ETo", "2025-12-31");
        EXPECT_EQ(TextOf(window, "EValueOut"), "0,0000");
    });
    ExecuteGroupHistory(han, item);
}

TEST_F(StockHistoryTest, WithoutAWarehouseTheItemButtonOpensTheRememberedItemsCard)
{
    ExpectDialog("TAGroupHistory", [](QWidget& window) {
        Type(window, "EStock", "");
        EXPECT_EQ(TextOf(window, "EItem"), "");
        ExpectDialog("TAIndexEdit", [](QWidget& card) { EXPECT_EQ(TextOf(card, "EName"), "Śruba M8"); });
        Click(window, "EItemBtn");
    });
    ExecuteGroupHistory(han, item);
}
