#include "stock_analysis_test.h"
#include "support/production.h"
#include "support/ui/dialog_script.h"
#include "support/ui/edits.h"

namespace {

// This month: P for 10 with 4 done, still open, and a non-production order without a product, closed. Last month: P
// for 2, open.
class CommisionList : public StockAnalysisTest {
protected:
    void SetUp() override
    {
        StockAnalysisTest::SetUp();
        Today = GetSystemDate();
        P = AddItem({.Kind = TIndexKind::Product, .Code = "P", .Name = "Wyrób P", .Groups = "04-05-06"});
        Open = AddCommision({.ProductId = P, .Count = 10'000});
        Execute("update commision set Done=4000 where Id=%d", Open);
        Closed = AddCommision({.Kind = TCommType::NonProduction, .Code = "B", .CloseDate = Today});
        Old = AddCommision({.ProductId = P, .Count = 2'000, .Code = "C"});
        Execute("update commision set RegDate=%d where Id=%d", FirstDayOfMonth(Today) - 1, Old);
    }

    TDay Today = 0;
    TId P = 0;
    TId Open = 0;
    TId Closed = 0;
    TId Old = 0;
};

} // namespace

TEST_F(CommisionList, PrintsTheOrdersOpenedInTheMonthInBothStates)
{
    const QString month = "od " + FormatDate(FirstDayOfMonth(Today)) + " do " + FormatDate(LastDayOfMonth(Today));
    const QString zn = "ZN";
    ExpectDialog("TAAnalizeCommisionList", [&](QWidget& dialog) {
        EXPECT_TRUE(IsEnabled(dialog, "BtnPrint"));
        Shot(dialog, "commision-list");
        const Printout printout = CatchPrintout([&] { Press(dialog, Qt::Key_F9); });
        EXPECT_TRUE(printout.Reads({"Lista wybranych zleceń", "W okresie: " + month + " aktywne oraz zamknięte",
                                    "Klucz: wszystkie", "Indeks / nazwa j.m. Ilość Zlecenie Wykon. Zamkn. Otwarto",
                                    "04-05-06-P Wyrób P szt 10,000 ZP-2600001-A 4,000 " + FormatDate(Today),
                                    zn + "-2600002-B " + FormatDate(Today) + " " + FormatDate(Today), "Ostatnia"}));
        EXPECT_FALSE(printout.Text().contains("2,000"));
        printout.Shot("commision-list");

        // Only the closed ones, the start of the period emptied: the trailing blank of "od" stays out when it is empty.
        Click(dialog, "BtnFilterA");
        Type(dialog, "EFrDate", "");
        const Printout closed = CatchPrintout([&] { Click(dialog, "BtnPrint"); });
        EXPECT_TRUE(closed.Reads({"W okresie: do " + FormatDate(LastDayOfMonth(Today)) + " tylko zamknięte"}));
        EXPECT_FALSE(closed.Text().contains("Wyrób P"));

        // Clearing the last ticked box ticks the other again; with no dates the whole time counts.
        Click(dialog, "BtnFilterC");
        EXPECT_TRUE(IsChecked(dialog, "BtnFilterA"));
        Type(dialog, "EToDate", "");
        const Printout open = CatchPrintout([&] { Click(dialog, "BtnPrint"); });
        EXPECT_TRUE(open.Reads({"W okresie: cały tylko aktywne", "ZP-2600001-A",
                                "ZP-2600003-C 0,000 " + FormatDate(FirstDayOfMonth(Today) - 1), "Ostatnia"}));

        // A key of no order here.
        ChooseEntry(dialog, "EKey", zn);
        ExpectMessage("Wydruk pusty");
        Click(dialog, "BtnPrint");
        Press(dialog, Qt::Key_Escape);
    });
    MenuOpeners[TMenuItem::AnalizeCommisionList]();
}

TEST_F(CommisionList, NamesTheChosenKey)
{
    ExpectDialog("TAAnalizeCommisionList", [&](QWidget& dialog) {
        ChooseEntry(dialog, "EKey", "ZP");
        EXPECT_TRUE(CatchPrintout([&] { Press(dialog, Qt::Key_F9); }).Reads({"Klucz: ZP", "ZP-2600001-A"}));
        Press(dialog, Qt::Key_Escape);
    });
    MenuOpeners[TMenuItem::AnalizeCommisionList]();
}
