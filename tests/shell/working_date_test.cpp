#include "core/dates.h"
#include "data/admin/number_series.h"
#include "data/admin/working_date.h"
#include "data/stocktaking/stocktaking.h"
#include "shell/admin/change_date.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/ui/harness.h"
#include "support/ui/rights.h"

#include <QTest>

namespace {

class WorkingDate : public WindowTest {
protected:
    void TearDown() override
    {
        SetClock({});
        WindowTest::TearDown();
    }
};

TEST_F(WorkingDate, TheFirstDaysOfAYearNeedThePasswordAndCloseTheOldYear)
{
    SetSystemDate(ToDay(2025, 12, 31));
    SetClock(QDateTime({2026, 1, 2}, {8, 0}));
    ExpectDialog("TAChangeDate", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "CDelta"), "+2 dni");
        EXPECT_EQ(TextOf(dialog, "CChange").trimmed(), "zmiana roku + BO");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "EDay", "2");
        Type(dialog, "EPasswd", "inne");
        Shot(dialog, "change_date");
        const QStringList before = DatabaseFingerprint();
        ExpectMessage("Niepoprawnie wpisano haslo administratora");
        Click(dialog, "BtnOk");
        EXPECT_EQ(DatabaseFingerprint(), before);
        Type(dialog, "EPasswd", "TAJNE1 ");
        Press(dialog, Qt::Key_Return);
    });
    EXPECT_TRUE(ChangeWorkingDate(TDateChange::Today));
    EXPECT_EQ(GetSystemDate(), 46024);
    EXPECT_EQ(Rows("select DocType,Number,RegDate,DocDate,count(*) from document group by 1,2,3,4"),
              (QStringList{"0|1|46022|46022|12", "32|1|46024|46024|12"}));
}

TEST_F(WorkingDate, ProposesByModeAndNeverGoesBack)
{
    const struct {
        TDay Working;
        TDateChange Mode;
        const char *Proposal, *Involves;
    } cases[] = {
        {ToDay(2026, 3, 10), TDateChange::Date, "2026-03-11", ""},
        {ToDay(2026, 1, 31), TDateChange::Date, "2026-02-01", "zmiana miesiąca"},
        {ToDay(2026, 12, 20), TDateChange::MonthClose, "2027-01-01", "zmiana roku + BO"},
        {ToDay(2026, 1, 10), TDateChange::OpeningBalance, "2027-01-01", "zmiana roku + BO"},
        {ToDay(2026, 3, 10), TDateChange::FromDocument, "2026-03-10", ""},
    };
    for (const auto& expected : cases) {
        SetSystemDate(expected.Working);
        ExpectDialog("TAChangeDate", [&](QWidget& dialog) {
            EXPECT_EQ(TextOf(dialog, "ENewDate"), expected.Proposal);
            EXPECT_EQ(TextOf(dialog, "CChange").trimmed(), expected.Involves);
            EXPECT_EQ(IsShown(dialog, "EPasswd"), *expected.Involves != 0);
            QTest::mouseDClick(&Find(dialog, "CDelta"), Qt::LeftButton);
            EXPECT_EQ(IsEnabled(dialog, "BtnOk"), expected.Mode != TDateChange::FromDocument);
        });
        EXPECT_FALSE(ChangeWorkingDate(expected.Mode));
    }
}

TEST_F(WorkingDate, WithinAMonthARightIsEnoughUnlessAStocktakingHasBegun)
{
    const TId userId = LogInWith(TRight::Invoicing);
    ExpectDialog("TAChangeDate", [&](QWidget& dialog) {
        Type(dialog, "EDay", "1");
        ExpectRightsRefusal();
        Click(dialog, "BtnOk");
        Execute("update user set Rights=%d where Id=%d", TRights(TRight::DateChange).Mask(), userId);
        Click(dialog, "BtnOk");
    });
    EXPECT_TRUE(ChangeWorkingDate(TDateChange::Date));

    ExpectDialog("TAChangeDate", [](QWidget& dialog) {
        Type(dialog, "EDay", "1");
        SetRemanentState(GetSystemDate());
        ExpectMessage("Niepoprawnie wpisano haslo administratora");
        Click(dialog, "BtnOk");
        EXPECT_EQ(TextOf(dialog, "CChange").trimmed(), "Podczas inwentaryzacji");
        Type(dialog, "EPasswd", "tajne1");
        SetSystemDate(ToDay(2026, 3, 20));
        ExpectMessage("Datę systemową zmieniono z innego stanowiska");
        Click(dialog, "BtnOk");
    });
    EXPECT_FALSE(ChangeWorkingDate(TDateChange::Date));
}

TEST_F(WorkingDate, AYearChangeRecordsEveryLotAndRestartsTheNumbersOrDoesNothing)
{
    const TId stockId = StockOf(TStockType::SUR);
    const TId second = AddItem({.Code = "B"});
    const TId first = AddItem({.Code = "A"});
    Receive(stockId, {LineOf(second, 2'000, 30'000), LineOf(first, 5'000, 12'500)});
    NextSeriesNumber(StateKeys::OrderNumber);

    ExpectAllOrNothing([] { return MoveWorkingDate({ToDay(2026, 3, 10), ToDay(2028, 1, 3), "tajne1"}).has_value(); });
    EXPECT_EQ(Rows("select D.DocType,F.VocabularyId=%d,F.Count,F.Price,F.Kind from flow F join document D "
                   "on D.Id=F.DocumentId where D.DocType in (0,32) order by F.Id",
                   first),
              (QStringList{"0|1|-5000|12500|2", "0|0|-2000|30000|2", "32|1|5000|12500|2", "32|0|2000|30000|2"}));
    EXPECT_EQ(NextDocumentNumber(TDocType::PZ), 1);
    EXPECT_EQ(NextSeriesNumber(StateKeys::OrderNumber), 1);
    ExpectLedgerInvariants();
}

} // namespace
