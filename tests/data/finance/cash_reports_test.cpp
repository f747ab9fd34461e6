#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/finance/cash_reports.h"
#include "data/finance/payment_sources.h"
#include "data/finance/payments.h"
#include "support/database.h"
#include "support/master_data.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

TDay March(int day)
{
    return ToDay(2025, 3, day);
}

class CashReports : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        m_agent = AddAgent("STAL");
    }

    static TId CashBox(const QString& code, qint64 nextReport = 1)
    {
        return OrThrow(InsertPaymentCode({.Code = code, .ValutId = 1}, {.CashReport = nextReport}, 1));
    }

    TId Pay(TId sourceId, TDay date, TMoney value, TPaymentKind kind = TPaymentKind::CashIn) const
    {
        return Insert("insert into payment set Kind=%d, SrcDate=%d, PayDate=%d, CodeId=%d, AgentId=%d, ValutId=1,"
                      " Value=%d",
                      kind, date, date, sourceId, m_agent, value);
    }

    static TId Report(TId sourceId, TDay toDate)
    {
        return OrThrow(RegisterCashReport(sourceId, toDate, GetCashReportProposal(sourceId, toDate).FromDate));
    }

    static QStringList Reports() { return Rows("select CodeId,Number,BegDate,EndDate from cashboxrpt order by Id"); }

    TId m_agent = 0;
};

} // namespace

TEST_F(CashReports, AReportTakesTheUnreportedPaymentsFromTheDayAfterTheLastOne)
{
    const TId kasa = CashBox("KASA", 7);
    Execute("insert into cashboxrpt set CodeId=%d, Number=6, BegDate=%d, EndDate=%d", kasa, ToDay(2025, 2, 1),
            ToDay(2025, 2, 28));
    Pay(kasa, March(2), 500'000);
    Pay(kasa, March(5), 200'000, TPaymentKind::CashOut);
    Pay(kasa, March(9), 100'000);
    const TId later = Pay(kasa, March(12), 100'000);

    const CashReportProposal proposal = GetCashReportProposal(kasa, March(10));
    EXPECT_EQ(proposal.FromDate, March(1));
    EXPECT_EQ(proposal.Count, 3);
    EXPECT_EQ(proposal.Sum, 400'000);
    EXPECT_EQ(proposal.ValutCode, "PLN");

    ExpectAllOrNothing([&] { return RegisterCashReport(kasa, March(10), March(1)).has_value(); });
    const TId id = SelectValue("select max(Id) from cashboxrpt");
    EXPECT_EQ(Reports().back(), QString("%1|7|%2|%3").arg(kasa).arg(March(1)).arg(March(10)));
    EXPECT_EQ(Rows("select Id from payment where CashBoxRptId=%d", id).size(), 3);
    EXPECT_EQ(SelectValue("select CashBoxRptId from payment where Id=%d", later), 0);
    EXPECT_EQ(GetPaymentCodeNumbers(kasa).CashReport, 8);
    EXPECT_EQ(GetCashReportProposal(kasa, March(10)).Count, 0);
}

TEST_F(CashReports, EachCashBoxFollowsOnlyItsOwnReports)
{
    const TId first = CashBox("KASA1");
    const TId second = CashBox("KASA2");
    Pay(first, March(1), 100'000);
    Pay(first, March(6), 100'000);
    Pay(second, March(1), 300'000);
    Report(first, March(9));

    // The second box begins on its own first payment, also on the day on which the first box's report begins.
    EXPECT_EQ(GetCashReportProposal(second, March(9)).FromDate, March(1));
    Report(second, March(3));
    EXPECT_THAT(Reports(), ElementsAre(QString("%1|1|%2|%3").arg(first).arg(March(1)).arg(March(9)),
                                       QString("%1|1|%2|%3").arg(second).arg(March(1)).arg(March(3))));
}

TEST_F(CashReports, AProposalOvertakenByAnotherWorkstationIsRefused)
{
    const TId kasa = CashBox("KASA");
    Pay(kasa, March(3), 100'000);
    const CashReportProposal stale = GetCashReportProposal(kasa, March(5));
    Report(kasa, March(4));
    Pay(kasa, March(5), 100'000);

    EXPECT_EQ(RefusalOf(RegisterCashReport(kasa, March(5), stale.FromDate)),
              "Raport o talim zakresie już został zarejestrowany");
    EXPECT_EQ(RefusalOf(RegisterCashReport(kasa, March(9), March(9))),
              "Raport o talim zakresie już został zarejestrowany");
    EXPECT_EQ(Reports().size(), 1);
}

TEST_F(CashReports, OnlyTheNewestReportOfACashBoxIsDeletedAndItsNumberComesBackWhileNoLaterWasGiven)
{
    const TId kasa = CashBox("KASA");
    const TId other = CashBox("KASA2");
    Pay(kasa, March(2), 100'000);
    const TId march4 = Pay(kasa, March(4), 100'000);
    Pay(other, March(4), 100'000);
    const TId older = Report(kasa, March(2));
    const TId newest = Report(kasa, March(4));
    Report(other, March(5)); // the newest of another box does not count
    const auto counter = [kasa] { return GetPaymentCodeNumbers(kasa).CashReport; };

    EXPECT_EQ(RefusalOf(DeleteCashReport(older)), "Raport nie jest ostatnim raportem");
    // After the yearly restart the newest report still goes, and keeps its number.
    OrThrow(LockedWrite("state write", [] { return ResetCounterGroup(StateGroups::CashReportNumbers), Result<>(); }));
    ExpectAllOrNothing([&] { return DeleteCashReport(newest).has_value(); });
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(SelectValue("select CashBoxRptId from payment where Id=%d", march4), 0);
    EXPECT_EQ(RefusalOf(DeleteCashReport(newest)), "Raport nie istnieje w systemie");

    // The old report's number is the counter's less one now, yet a later report stands.
    const TId again = Report(kasa, March(4));
    EXPECT_EQ(counter(), 2);
    EXPECT_EQ(RefusalOf(DeleteCashReport(older)), "Raport nie jest ostatnim raportem");
    EXPECT_TRUE(DeleteCashReport(again).has_value());
    EXPECT_EQ(counter(), 1);
}
