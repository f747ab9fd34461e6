#include "core/dates.h"
#include "core/sql/locked_write.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/finance/cash_reports.h"
#include "data/finance/payment_sources.h"
#include "data/finance/payments.h"
#include "entries/menu.h"
#include "finance/bindings.h"
#include "finance/cash/cash_report_printout.h"
#include "finance/cash/cash_reports_window.h"
#include "sales/printouts/cash_voucher.h"
#include "support/master_data.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"
#include "support/ui/rights.h"

using testing::ElementsAre;

namespace {

TDay March(int day)
{
    return ToDay(2025, 3, day);
}

constexpr TMoney Zloty = MoneyScale;

// With plain blanks between thousands.
QString Plain(const QWidget& window, const QString& name)
{
    return TextOf(window, name).replace(QChar::Nbsp, ' ');
}

class CashBook : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindFinanceEntries();
        SetSystemDate(March(10));
        m_stal = AddAgent("STAL", "Huta Stal");
        m_kasa = OrThrow(InsertPaymentCode(
            {.Code = "KASA", .Info = "Kasa główna", .Value = 2'000 * Zloty, .Date = March(1), .ValutId = 1}, {}, 1));
    }

    // Inserted as they stand: the payment editor's checks are not what is tested here.
    TId Pay(TId sourceId, TPaymentKind kind, TDay date, TMoney value, const QString& info = {}) const
    {
        const qint64 number = kind == TPaymentKind::Unnumbered ? 0 : SelectValue("select count(*)+1 from payment");
        return Insert("insert into payment set Number=%d, Kind=%d, SrcDate=%d, PayDate=%d, CodeId=%d, AgentId=%d,"
                      " ValutId=1, Value=%d, Info='%s'",
                      number, kind, date, date, sourceId, m_stal, value, info);
    }

    static void Settle(TId paymentId, TSettledInvoice which, TMoney value)
    {
        Execute("insert into paymentcontent set PaymentId=%d, Which=%d, InvoiceId=1, Value=%d", paymentId, which,
                value);
    }

    static QWidget& OpenReports()
    {
        MenuOpeners[TMenuItem::CashBoxReports]();
        return ShownWindow("TACashBoxReports");
    }

    TId m_stal = 0;
    TId m_kasa = 0;
};

} // namespace

TEST_F(CashBook, ACashReportClosesTheBoxUpToTheDayBeforeTheWorkingDate)
{
    const TId payment = Pay(m_kasa, TPaymentKind::CashOut, March(6), 10'000'500, "F/17/25");
    QWidget& list = OpenReports();
    Printout printout;
    ExpectDialog("TACashBoxReportEdit", [&](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "EToDate"), "2025-03-09");
        EXPECT_FALSE(IsValid(dialog, "GSource"));
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "ESource", "KASA");
        EXPECT_EQ(TextOf(dialog, "EFrDate"), "2025-03-06");
        EXPECT_EQ(TextOf(dialog, "ECount"), "1");
        EXPECT_EQ(TextOf(dialog, "CValut"), "PLN");
        // A report never covers the working day.
        Type(dialog, "EToDate", "2025-03-10");
        EXPECT_FALSE(IsValid(dialog, "GToDate"));
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        // What such a report would take is still shown, in the source's currency.
        EXPECT_EQ(TextOf(dialog, "CValut"), "PLN");
        EXPECT_EQ(TextOf(dialog, "ECount"), "1");
        EXPECT_EQ(TextOf(dialog, "EFrDate"), "2025-03-06");
        Type(dialog, "EToDate", "2025-03-05");
        EXPECT_EQ(TextOf(dialog, "ECount"), "0");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "EToDate", "2025-03-09");
        Shot(dialog, "cash_report_new");
        printout = CatchPrintout([&] { Click(dialog, "BtnOk"); });
    });
    Click(list, "BtnAdd");

    EXPECT_TRUE(
        printout.Reads({"Raport kasowy RK/1/2025", "2025-03-06 - 2025-03-09", "Kasa: KASA",
                        "Stan początkowy: 2 000,00 PLN", "KW/1/2025 2025-03-06 STAL - Huta Stal 1 000,05 1", "F/17/25",
                        "Razem: 0,00 1 000,05", "Stan końcowy: 999,95 PLN", "Strona 1", "Ostatnia"}));
    printout.Shot("cash_report");
    EXPECT_THAT(ListLines(list), ElementsAre("KASA | 1 | 2025-03-06 | 2025-03-09 | PLN |  | 1 000,05"));
    Shot(list, "cash_reports");
    EXPECT_TRUE(IsPaymentLocked(payment));
}

TEST_F(CashBook, OnlyAUserGrantedTheBoxRegistersOrDeletesItsReportsAndOnlyTheNewestGoes)
{
    Pay(m_kasa, TPaymentKind::CashIn, March(2), 50 * Zloty);
    const TId released = Pay(m_kasa, TPaymentKind::CashIn, March(4), 30 * Zloty);
    Execute("insert into cashboxrpt set CodeId=%d, Number=1, BegDate=%d, EndDate=%d", m_kasa, March(2), March(2));
    Execute("insert into cashboxrpt set CodeId=%d, Number=2, BegDate=%d, EndDate=%d", m_kasa, March(3), March(4));
    Execute("update payment set CashBoxRptId=if(SrcDate=%d,1,2)", March(2));
    SetStateValue({StateGroups::CashReportNumbers, m_kasa}, 3);

    LogInWith(TRight::SettlementsRegistration);
    QWidget& list = OpenReports();
    FocusRow(list, "2025-03-04");
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    ExpectRightsRefusal();
    Click(list, "BtnDelete");
    EXPECT_EQ(ListLines(list).size(), 2);
    Pay(m_kasa, TPaymentKind::CashIn, March(7), 10 * Zloty);
    ExpectDialog("TACashBoxReportEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ECount"), "1");
        ExpectRightsRefusal();
        Click(dialog, "BtnOk");
    });
    EXPECT_FALSE(ExecuteCashBoxReportEdit(m_kasa));
    EXPECT_EQ(Rows("select count(*) from cashboxrpt"), QStringList{"2"});
    list.close();

    LogInWith(TRight::SettlementsRegistration, {{TAreaKind::PaymentSource, m_kasa}});
    QWidget& granted = OpenReports();
    FocusRow(granted, "2025-03-02");
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    ExpectMessage("Raport nie jest ostatnim raportem");
    Click(granted, "BtnDelete");
    FocusRow(granted, "2025-03-04");
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    Click(granted, "BtnDelete");
    EXPECT_THAT(ListLines(granted), ElementsAre("KASA | 1 | 2025-03-02 | 2025-03-02 | PLN | 50,00 | "));
    EXPECT_EQ(SelectValue("select CashBoxRptId from payment where Id=%d", released), 0);
    EXPECT_EQ(GetPaymentCodeNumbers(m_kasa).CashReport, 2);
}

TEST_F(CashBook, TheReportPrintsItsPaymentsByDateAndBelongsToTheYearItBegins)
{
    const TId box = OrThrow(
        InsertPaymentCode({.Code = "KASA2", .Value = 100 * Zloty, .Date = ToDay(2024, 12, 1), .ValutId = 1}, {}, 1));
    const TId later = Pay(box, TPaymentKind::CashOut, ToDay(2025, 1, 2), 20 * Zloty, "Zaliczka");
    const TId offset = Pay(box, TPaymentKind::Unnumbered, ToDay(2025, 1, 1), 0);
    const TId first = Pay(box, TPaymentKind::CashIn, ToDay(2024, 12, 31), 50 * Zloty);
    const TId report = Insert("insert into cashboxrpt set CodeId=%d, Number=4, BegDate=%d, EndDate=%d", box,
                              ToDay(2024, 12, 31), ToDay(2025, 1, 2));
    Execute("update payment set CashBoxRptId=%d where Id in (%d,%d,%d)", report, later, offset, first);

    QWidget& list = OpenReports();
    EXPECT_TRUE(ListLines(list).empty());
    Type(list, "EYearFilter", "2024");
    FlushTimers();
    ASSERT_THAT(ListLines(list), ElementsAre("KASA2 | 4 | 2024-12-31 | 2025-01-02 | PLN | 50,00 | 20,00"));
    const Printout printout = CatchPrintout([&] { Press(list, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"Raport kasowy RK/4/2025", "Stan początkowy: 100,00 PLN",
                                QString("KP/%1/2024 2024-12-31 STAL - Huta Stal 50,00 1").arg(first - 0),
                                "2025-01-01 STAL - Huta Stal 2",
                                QString("KW/%1/2025 2025-01-02 STAL - Huta Stal 20,00 3").arg(later), "Zaliczka",
                                "Razem: 50,00 20,00", "Stan końcowy: 130,00 PLN"}));
    EXPECT_FALSE(printout.Text().contains("Kontynuacja"));
}

// Another workstation deletes the report after its title and opening state are read and before its payments: it is
// printed with the payments that it held and the state that they close with, never as an empty report.
TEST_F(CashBook, AReportDeletedWhileItPrintsIsPrintedWithItsPayments)
{
    Pay(m_kasa, TPaymentKind::CashIn, March(4), 30 * Zloty, "Wpłata");
    const TId report =
        Insert("insert into cashboxrpt set CodeId=%d, Number=1, BegDate=%d, EndDate=%d", m_kasa, March(2), March(4));
    Execute("update payment set CashBoxRptId=%d", report);
    WriteBefore("where P.CashBoxRptId=", [&] { OrThrow(DeleteCashReport(report)); });
    const Printout printout = CatchPrintout([&] { PrintDocCashBoxReport(report); });
    EndWrites();
    EXPECT_TRUE(printout.Reads({"Raport kasowy RK/1/2025", "Stan początkowy: 2 000,00 PLN",
                                "KP/1/2025 2025-03-04 STAL - Huta Stal 30,00 1", "Wpłata", "Razem: 30,00 0,00",
                                "Stan końcowy: 2 030,00 PLN"}))
        << printout.Text().toStdString();
    EXPECT_EQ(SelectValue("select count(*) from cashboxrpt"), 0);
}

// The voucher names the payer as it was when the payment was read, also when another workstation renames it between.
TEST_F(CashBook, AVoucherNamesItsPayerAsItWasWhenThePaymentWasRead)
{
    const TId payment = Pay(m_kasa, TPaymentKind::CashIn, March(4), 30 * Zloty, "Wpłata");
    RenameAgentBeforeItsHeaderIsRead(m_stal, "Huta Nowa");
    const Printout voucher = CatchPrintout([&] { PrintDocKPW(payment); });
    EndWrites();
    EXPECT_TRUE(voucher.Reads({"KP/1/2025", "Wplacający:", "Huta Stal", "30,00 PLN"})) << voucher.Text().toStdString();
    EXPECT_FALSE(voucher.Text().contains("Huta Nowa"));
    EXPECT_TRUE(CatchPrintout([&] { PrintDocKPW(payment); }).Reads({"Huta Nowa"}));
}

TEST_F(CashBook, TheTransactionListRunsTheBalanceOfOneSourceAlsoBelowZero)
{
    const TId bank = OrThrow(
        InsertPaymentCode({.Code = "BANK", .Info = "Rachunek", .Kind = TPaymentSourceKind::Bank, .ValutId = 1}, {}, 1));
    Pay(m_kasa, TPaymentKind::CashOut, March(2), 2'150 * Zloty, "Zakup stali");
    const TId inflow = Pay(m_kasa, TPaymentKind::CashIn, March(5), 100 * Zloty);
    Settle(inflow, TSettledInvoice::Sales, 60 * Zloty);
    Settle(inflow, TSettledInvoice::Purchase, 10 * Zloty);
    Pay(bank, TPaymentKind::CashIn, March(4), 300 * Zloty);

    MenuOpeners[TMenuItem::PaymentDocs]();
    QWidget& list = ShownWindow("TAPaymentDocs");
    EXPECT_EQ(TextOf(list, "EFromDate"), "2025-01-01");
    // Every source, without the balance.
    EXPECT_EQ(ListLines(list).size(), 3);
    EXPECT_FALSE(IsShown(list, "LSummary"));
    EXPECT_THAT(ListTitles(list), testing::Not(testing::Contains("Saldo")));

    Type(list, "ESource", "KASA");
    Type(list, "EFromDate", "2025-03-03");
    EXPECT_FALSE(IsShown(list, "LSummary"));
    FlushTimers();
    EXPECT_EQ(Plain(list, "EStart"), "-150,00");
    EXPECT_EQ(Plain(list, "EIncome"), "100,00");
    EXPECT_EQ(Plain(list, "EResult"), "-50,00");
    EXPECT_THAT(ListLines(list),
                ElementsAre("KASA | KP | 2 | 2025-03-05 | 2025-03-05 | STAL | PLN | 100,00 |  | 50,00 | -50,00 | "));

    FocusRow(list, "KP");
    Type(list, "EFromDate", "2025-03-01");
    EXPECT_TRUE(ListLines(list).empty()) << "until the delayed reload";
    FlushTimers();
    EXPECT_THAT(FocusedLine(list), testing::HasSubstr("| KP |"));
    EXPECT_TRUE(IsShown(list, "LSummary"));
    EXPECT_EQ(Plain(list, "EStart"), "2 000,00");
    EXPECT_EQ(Plain(list, "EOutcome"), "2 150,00");
    EXPECT_THAT(ListCells(list, "Saldo"), ElementsAre("-150,00", "-50,00"));
    EXPECT_THAT(ListCells(list, "Nie rozliczono"), ElementsAre("2 150,00", "50,00"));
    Type(list, "EStart", "-10,00");
    EXPECT_EQ(Plain(list, "EResult"), "-2 060,00");
    Shot(list, "cash_transactions");

    // A source of two currencies has no balance.
    const TId euro = Insert("insert into valut set Code='EUR', Name='Euro'");
    Pay(bank, TPaymentKind::CashIn, March(4), 50 * Zloty);
    Execute("update payment set ValutId=%d where CodeId=%d order by Id desc limit 1", euro, bank);
    Type(list, "ESource", "BANK");
    FlushTimers();
    EXPECT_EQ(ListLines(list).size(), 2);
    EXPECT_FALSE(IsShown(list, "LSummary"));
    EXPECT_THAT(ListTitles(list), testing::Not(testing::Contains("Saldo")));
}

// The list reads its payments unordered and puts them in order itself: one entered later for an earlier day runs the
// balance before the others, and each keeps what it settled.
TEST_F(CashBook, APaymentEnteredLaterForAnEarlierDayRunsTheBalanceInItsPlace)
{
    const TId late = Pay(m_kasa, TPaymentKind::CashIn, March(6), 100 * Zloty, "Drugi");
    const TId early = Pay(m_kasa, TPaymentKind::CashOut, March(3), 300 * Zloty, "Pierwszy");
    const TId sameDay = Pay(m_kasa, TPaymentKind::CashIn, March(3), 50 * Zloty, "Trzeci");
    Settle(early, TSettledInvoice::Purchase, 120 * Zloty);
    Settle(late, TSettledInvoice::Sales, 30 * Zloty);
    Settle(sameDay, TSettledInvoice::Sales, 50 * Zloty);

    MenuOpeners[TMenuItem::PaymentDocs]();
    QWidget& list = ShownWindow("TAPaymentDocs");
    Type(list, "ESource", "KASA");
    FlushTimers();
    ClickTitle(list, "Saldo");
    EXPECT_THAT(ListCells(list, "Uwagi"), ElementsAre("Pierwszy", "Trzeci", "Drugi"));
    EXPECT_THAT(ListCells(list, "Saldo"), ElementsAre("1 700,00", "1 750,00", "1 850,00"));
    EXPECT_THAT(ListCells(list, "Nie rozliczono"), ElementsAre("180,00", "", "70,00"));
}

TEST_F(CashBook, WithoutASourceAUserSeesOnlyThePaymentsOfSourcesGrantedToHim)
{
    const TId bank =
        OrThrow(InsertPaymentCode({.Code = "BANK", .Kind = TPaymentSourceKind::Bank, .ValutId = 1}, {}, 1));
    Pay(m_kasa, TPaymentKind::CashIn, March(2), 10 * Zloty);
    Pay(bank, TPaymentKind::CashOut, March(3), 20 * Zloty);
    LogInWith(TRight::SettlementsRegistration, {{TAreaKind::PaymentSource, bank}});
    MenuOpeners[TMenuItem::PaymentDocs]();
    QWidget& list = ShownWindow("TAPaymentDocs");
    EXPECT_THAT(ListCells(list, "Operacja"), ElementsAre("Wypływ"));
    // A start after the end lists nothing.
    Type(list, "EFromDate", "2025-03-04");
    Type(list, "EDate", "2025-03-03");
    FlushTimers();
    EXPECT_TRUE(ListLines(list).empty());
}

TEST_F(CashBook, ANewPaymentBeyondTheFiltersMovesThemSoThatItIsListed)
{
    const TId bank =
        OrThrow(InsertPaymentCode({.Code = "BANK", .Kind = TPaymentSourceKind::Bank, .ValutId = 1}, {}, 1));
    Pay(bank, TPaymentKind::CashIn, March(2), 10 * Zloty);
    MenuOpeners[TMenuItem::PaymentDocs]();
    QWidget& list = ShownWindow("TAPaymentDocs");
    Type(list, "ESource", "BANK");
    Type(list, "EFromDate", "2025-03-02");
    Type(list, "EDate", "2025-03-05");
    FlushTimers();
    ExpectDialog("TAPayment", [](QWidget& payment) {
        ChooseEntry(payment, "ESource", "KASA");
        Type(payment, "ESrcDate", "2025-03-08");
        Type(payment, "EPayDate", "2025-03-08");
        ChooseEntry(payment, "EAgent", "STAL");
        Type(payment, "EValue", "25,00");
        ExpectMessage("Zarejestrować ?", MsgButton::Yes);
        CatchPrintout([&] { Click(payment, "BtnOk"); });
    });
    Click(list, "BtnAdd");
    EXPECT_EQ(TextOf(list, "EDate"), "2025-03-08");
    EXPECT_EQ(TextOf(list, "ESource"), "");
    EXPECT_EQ(FocusedLine(list), "KASA | KP | 1 | 2025-03-08 | 2025-03-08 | STAL | PLN | 25,00 |  | 25,00 | ");

    ExpectDialog("TAPayment", [](QWidget& payment) { EXPECT_EQ(TextOf(payment, "ESrcDate"), "2025-03-08"); });
    Press(list, Qt::Key_Space);
}

// A payment taken into a cash report on another workstation after the list was read is refused at its deletion, and
// stays; the list is read again.
TEST_F(CashBook, APaymentReportedMeanwhileIsNotDeletedFromTheTransactionList)
{
    const TId payment = Pay(m_kasa, TPaymentKind::CashIn, March(4), 30 * Zloty, "Wpłata");
    MenuOpeners[TMenuItem::PaymentDocs]();
    QWidget& list = ShownWindow("TAPaymentDocs");
    FocusRow(list, "Wpłata");
    const TId report =
        Insert("insert into cashboxrpt set CodeId=%d, Number=1, BegDate=%d, EndDate=%d", m_kasa, March(2), March(4));
    Execute("update payment set CashBoxRptId=%d where Id=%d", report, payment);
    Pay(m_kasa, TPaymentKind::CashIn, March(5), 20 * Zloty, "Później");
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    ExpectMessage("Platność jest zarejestrowana w raporcie kasowym");
    Press(list, Qt::Key_Delete);
    EXPECT_THAT(Rows("select Info from payment order by Id"), ElementsAre("Wpłata", "Później"));
    EXPECT_THAT(ListCells(list, "Uwagi"), ElementsAre("Wpłata", "Później")) << "read again";
}

// A payer's name of a single character is no name, and the voucher leaves it out.
TEST_F(CashBook, AVoucherLeavesOutAPayersNameOfOneCharacter)
{
    const TId payer = AddAgent("ZETA", "Ź");
    const TId payment = Insert("insert into payment set Number=1, Kind=%d, SrcDate=%d, PayDate=%1:d, CodeId=%d,"
                               " AgentId=%d, ValutId=1, Value=%d, Info='Wpłata'",
                               TPaymentKind::CashIn, March(4), m_kasa, payer, 30 * Zloty);
    const Printout voucher = CatchPrintout([&] { PrintDocKPW(payment); });
    voucher.Shot("cash_voucher_short_name");
    EXPECT_TRUE(voucher.Reads({"KP/1/2025", "Wplacający:", "30,00 PLN"})) << voucher.Text().toStdString();
    EXPECT_FALSE(voucher.Text().contains(u'Ź')) << voucher.Text().toStdString();
}

// Without the right to settlements the list of reports does not open. A report given for the box on another
// workstation after the dialog made its proposal makes the registration fail; the dialog stays and nothing is
// written twice. A report that holds no payment prints nothing.
TEST_F(CashBook, AReportRegisteredMeanwhileIsRefusedAndAnEmptyOnePrintsNothing)
{
    LogInWith(TRight::SalesAnalyses);
    ExpectRightsRefusal();
    MenuOpeners[TMenuItem::CashBoxReports]();
    ::Settle();
    EXPECT_FALSE(IsWindowShown("TACashBoxReports"));

    LogInWith(TRight::SettlementsRegistration, {{TAreaKind::PaymentSource, m_kasa}});
    Pay(m_kasa, TPaymentKind::CashIn, March(4), 30 * Zloty);
    ExpectDialog("TACashBoxReportEdit", [&](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "EFrDate"), "2025-03-04");
        EXPECT_EQ(TextOf(dialog, "ECount"), "1");
        OrThrow(RegisterCashReport(m_kasa, March(9), March(4)));
        ExpectMessage("Raport o talim zakresie już został zarejestrowany");
        Click(dialog, "BtnOk");
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_FALSE(ExecuteCashBoxReportEdit(m_kasa));
    EXPECT_THAT(Rows("select Number,BegDate,EndDate from cashboxrpt"),
                ElementsAre(QString("1|%1|%2").arg(March(4)).arg(March(9))));

    const TId empty =
        Insert("insert into cashboxrpt set CodeId=%d, Number=2, BegDate=%d, EndDate=%d", m_kasa, March(10), March(10));
    ExpectMessage("Wydruk pusty");
    PrintDocCashBoxReport(empty);
}
