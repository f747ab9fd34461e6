#include "analysis/finance/settlement_rules.h"
#include "data/dictionaries/currencies.h"
#include "data/finance/payments.h"
#include "entries/analyses.h"
#include "entries/finance.h"
#include "finance/bindings.h"
#include "sales_analysis_test.h"
#include "support/master_data.h"
#include "support/purchase_register.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

using testing::ElementsAre;

namespace {

class Settlements : public SalesAnalysisTest {
protected:
    void SetUp() override
    {
        SalesAnalysisTest::SetUp();
        Execute("update agent set ValutId=%d where Id=%d", GetBaseValutId(), Alfa); // as the card saves it
    }

    // The walk-through's invoice, 12,5 at 19,99 less 7,5 % and 23 % VAT, 284,29 gross, and 100,00 paid on it.
    TId SellAndPay()
    {
        const TId invoice = SellTheWalkThrough();
        OrThrow(InsertPayment({.Kind = TPaymentKind::CashIn,
                               .SrcDate = GetSystemDate(),
                               .PayDate = GetSystemDate(),
                               .CodeId = CashBox,
                               .AgentId = Alfa,
                               .ValutId = GetBaseValutId(),
                               .Value = 1'000'000,
                               .Lines = {NewSettlement(TSettledInvoice::Sales, invoice, 1'000'000)}}));
        return invoice;
    }

    static QWidget& OpenAnalysis() { return SalesAnalysisTest::Open(TMenuItem::AnalizePayments, "TAAnalizePayments"); }
};

} // namespace

TEST(SettlementRules, OverdueDaysAndTheRowsThatTheBoxesKeep)
{
    constexpr TDay today = 1000;
    const struct {
        TMoney Remainder;
        TDay PayDate;
        std::optional<qint64> Days;
    } overdue[] = {
        {10'000, 990, 10},            // due ten days ago
        {10'000, 1000, 0},            // due today
        {10'000, 1005, -5},           // due ahead: empty on the screen, but sorted by it
        {0, 990, std::nullopt},       // settled
        {-10'000, 990, std::nullopt}, // overpaid
        {10'000, 0, std::nullopt},    // no payment date, as a correction
    };
    for (const auto& row : overdue)
        EXPECT_EQ(OverdueDays(row.Remainder, row.PayDate, today), row.Days) << row.Remainder << " " << row.PayDate;
    EXPECT_LT(OverdueSortKey(std::nullopt), OverdueSortKey(-100'000));

    const struct {
        TDay From, To, PayDate;
        QString Text;
    } periods[] = {
        {0, 0, 0, "cały"},
        {1000, 0, 0, "od " + FormatDate(1000)},
        {0, 1000, 0, "do " + FormatDate(1000)},
        {1000, 0, 1010, "od " + FormatDate(1000) + " termin płatności przed " + FormatDate(1010)},
        {0, 0, 1010, "termin płatności przed " + FormatDate(1010)},
        {990, 1000, 1010,
         "od " + FormatDate(990) + " do " + FormatDate(1000) + " termin płatności przed " + FormatDate(1010)},
    };
    for (const auto& period : periods)
        EXPECT_EQ(SettlementPeriodText(period.From, period.To, period.PayDate), period.Text);

    EXPECT_TRUE(IsShownSettlement(10, true, false));
    EXPECT_TRUE(IsShownSettlement(-10, true, false)); // overpaid is unsettled
    EXPECT_FALSE(IsShownSettlement(0, true, false));
    EXPECT_TRUE(IsShownSettlement(0, false, true));
    EXPECT_FALSE(IsShownSettlement(10, false, true));
}

// Wartość 284,29, Do rozliczenia 284,29 − 100,00 = 184,29; a correction of −12,30 is a row of its own, of the same
// buyer, without a payment date and so without overdue days.
TEST_F(Settlements, ListsWhatIsLeftToSettleOnEachSalesInvoice)
{
    const TId invoice = SellAndPay();
    const TDay today = GetSystemDate();
    // Overdue by the computer's clock, not by the working date.
    Execute("update invoice set PayDate=%d where Id=%d", Today() - 5, invoice);
    const TId correction = Insert("insert into invoice set InvoiceType=%d, CorectedId=%d, AgentId=0, Number=1,"
                                  " Code='', RegDate=%d, PayDate=0",
                                  TInvoiceType::FV, invoice, today);
    Execute("insert into invoicecontent set InvoiceId=%d, Brutto=-123000", correction);

    QWidget& window = OpenAnalysis();
    EXPECT_THAT(ListTitles(window),
                ElementsAre("Kontrahent", "NIP", "Numer/symbol", "Data dok.", "Data wpływu", "Termin płatności",
                            "Opóźnienie", "Wartość", "Do rozliczenia", "Konto"));
    const QString date = FormatDate(today);
    EXPECT_THAT(ListLines(window),
                ElementsAre("ALFA | 5260001246 | FV/00001/" + Year().toStdString() + " | " + date.toStdString() +
                                " |  | " + FormatDate(Today() - 5).toStdString() + " | 5 | 284,29 | 184,29 | ",
                            "ALFA | 5260001246 | FVK/00001/" + Year().toStdString() + " | " + date.toStdString() +
                                " |  |  |  | -12,30 | -12,30 | "));
    EXPECT_EQ(TextOf(window, "ESumValue"), "271,99");
    EXPECT_EQ(TextOf(window, "ESumRemind"), "171,99");
    EXPECT_EQ(TextOf(window, "CValut"), "PLN");
    Shot(window, "settlements");

    ExpectMessage("Dane zostały wyeksportowane do schowka");
    Press(window, Qt::Key_F8);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(
        "Kontrahent\tNIP\tNumer/symbol\tData dok.\tData wpływu\tTermin płatności\tOpóźnienie\tWartość\t"
        "Do rozliczenia\tKonto\r\nALFA\t5260001246\tFV/00001/"));

    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    printout.Shot("settlements");
    EXPECT_TRUE(
        printout.Reads({"Analiza rozliczeń", "Kontrahent: wszyscy", "Waluta: PLN", "Dla faktur: wszystkich Sprzedaż",
                        "FV/00001/" + Year(), "284,2900", "184,2900", "Razem: 271,9900 171,9900", "Ostatnia"}));

    // "Zapłaty" shows the payments of the focused invoice in the chosen currency.
    std::vector<std::string> history;
    ExecutePaymentHistory = [&](const QString& number, const QString& code, const QString& name, TSettledInvoice which,
                                TId id) {
        history = {number.toStdString(), code.toStdString(), name.toStdString(), std::to_string(int(which)),
                   std::to_string(id)};
    };
    FocusRow(window, "FV/00001/" + Year());
    Press(window, Qt::Key_F4);
    EXPECT_THAT(history, ElementsAre("FV/00001/" + Year().toStdString(), "PLN", "Złote", "0", std::to_string(invoice)));

    // Only the settled: none; the box cleared last comes back when both would be cleared.
    Click(window, "BtnFiltrA");
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_EQ(TextOf(window, "ESumValue"), "0,00");
    Click(window, "BtnFiltrB");
    EXPECT_TRUE(IsChecked(window, "BtnFiltrA"));

    // Without a currency nothing is listed and the sums stand empty.
    Type(window, "EValut", "");
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_EQ(TextOf(window, "ESumValue"), "");
    EXPECT_FALSE(IsValid(window, "EValut"));
}

// An export invoice of 1 at 100,00 PLN at 4,0000 PLN/EUR is 25,00 EUR; its correction by −0,2 has no currency row of
// its own and is valued at the invoice's rate, −5,00 EUR. Neither takes off prepayments.
TEST_F(Settlements, AnExportCorrectionIsListedInTheInvoicesCurrency)
{
    const TId euro = AddValut("EUR");
    const TDay today = GetSystemDate();
    const TId invoice = Insert("insert into invoice set InvoiceType=%d, AgentId=%d, Number=1, Code='', RegDate=%d,"
                               " PayDate=%d",
                               TInvoiceType::FE, Alfa, today, Today() + 7);
    Execute("insert into invoicecontent set InvoiceId=%d, VatId=%d, Count=1000, Price=1000000, Brutto=1000000", invoice,
            VatId("0%"));
    Execute("insert into invoicevalut set InvoiceId=%d, Reprice=4000000, Valut='EUR'", invoice);
    const TId correction = Insert("insert into invoice set InvoiceType=%d, CorectedId=%d, Number=1, Code='',"
                                  " RegDate=%d",
                                  TInvoiceType::FE, invoice, today);
    Execute("insert into invoicecontent set InvoiceId=%d, VatId=%d, Count=-200, Price=1000000, Brutto=-200000",
            correction, VatId("0%"));

    QWidget& window = OpenAnalysis();
    ChooseEntry(window, "EAgent", "ALFA");
    ChooseEntry(window, "EValut", "EUR");
    FlushTimers();
    EXPECT_EQ(TextOf(window, "CValut"), "EUR"); // the currency chosen, not the contractor's
    EXPECT_THAT(ListCells(window, "Wartość"), ElementsAre("25,00", "-5,00"));
    EXPECT_THAT(ListCells(window, "Opóźnienie"), ElementsAre("", "")); // one due ahead, one without a date
    EXPECT_EQ(TextOf(window, "ESumRemind"), "20,00");
    (void)euro;
}

// Purchases: the part paid at registration counts as paid; 1 230,00 gross less 300,00 paid at once.
TEST_F(Settlements, ListsThePurchaseInvoicesOfASupplier)
{
    const TId supplier = AddAgent({.Supplier = true, .Code = "STAL", .Name = "Stalmet"});
    const TId purchase = AddPurchaseInvoice({.AgentId = supplier, .Code = "F/17/25", .Lines = {{.Net = 1'000'000}}});
    Execute("update exinvoice set ValutId=%d, Brutto=12300000, PayPart=3000000, RegDate=%d, IncDate=%d where Id=%d",
            GetBaseValutId(), GetSystemDate(), GetSystemDate() - 1, purchase);
    QWidget& window = OpenAnalysis();
    ChooseEntry(window, "EAgent", "ALFA");
    // The buyer is no supplier, and goes.
    Choose(window, "EKind", "Zakup");
    EXPECT_EQ(TextOf(window, "EAgent"), "");
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Numer/symbol"), ElementsAre("F/17/25"));
    EXPECT_THAT(ListCells(window, "Data wpływu"), ElementsAre(FormatDate(GetSystemDate() - 1).toStdString()));
    EXPECT_THAT(ListCells(window, "Do rozliczenia"), ElementsAre("930,00"));

    // "Pokaż" opens the purchase invoice with its supplier fixed, whose button opens his card; the list is not read
    // again.
    FocusRow(window, "F/17/25");
    ExpectDialog("TAInvoiceEx", [](QWidget& invoice) {
        EXPECT_EQ(TextOf(invoice, "ESeller"), "STAL");
        const auto& seller = Find<QLineEdit>(invoice, "ESeller");
        EXPECT_TRUE(seller.isReadOnly());
        EXPECT_FALSE(seller.focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(seller.palette().color(QPalette::Base), QApplication::palette().color(QPalette::Window));
        Shot(invoice, "purchase_invoice_from_settlements");
        ExpectDialog("TAAgentEdit", [](QWidget& card) { EXPECT_EQ(TextOf(card, "ECode"), "STAL"); });
        Click(invoice, "ESellerBtn");
        EXPECT_EQ(TextOf(invoice, "ESeller"), "STAL");
    });
    Press(window, Qt::Key_Space);
}

// The payment editor's "Znajdź": the unsettled sales invoices of the buyer; the chosen one comes back with its
// register and currency.
TEST_F(Settlements, ChoosesTheInvoiceThatAPaymentSettles)
{
    const TId invoice = SellAndPay();
    ExpectDialog("TAAnalizePayments", [](QWidget& window) {
        FlushTimers();
        EXPECT_TRUE(IsChecked(window, "BtnFiltrA"));
        EXPECT_FALSE(IsChecked(window, "BtnFiltrB"));
        EXPECT_EQ(TextOf(window, "EAgent"), "ALFA");
        EXPECT_THAT(ListCells(window, "Do rozliczenia"), ElementsAre("184,29"));
        EXPECT_TRUE(IsEnabled(window, "BtnOk"));
        Shot(window, "settlement_chooser");
        Press(window, Qt::Key_Return);
    });
    const auto chosen = PickInvoiceToSettle(GetSystemDate(), TPaymentKind::CashIn, Alfa, GetBaseValutId());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->InvoiceId, invoice);
    EXPECT_EQ(chosen->AgentId, Alfa);
    EXPECT_EQ(chosen->ValutId, GetBaseValutId());
    EXPECT_EQ(chosen->Which, TSettledInvoice::Sales);
}

// From the contractor's window, for that buyer alone.
TEST_F(Settlements, OpensForOneContractor)
{
    SellAndPay();
    ExpectDialog("TAAnalizePayments", [](QWidget& window) {
        FlushTimers();
        EXPECT_THAT(ListCells(window, "Wartość"), ElementsAre("284,29"));
        EXPECT_FALSE(FindWidget(window, "EAgent").hasFocus());
        EXPECT_FALSE(IsShown(window, "BtnOk"));
    });
    ExecuteAnalizePayments(Alfa);
}

// The payment editor's "Znajdź" through the chooser: a new inflow takes the buyer and what is left due.
TEST_F(Settlements, ThePaymentEditorFindsTheInvoiceThroughTheChooser)
{
    SellAndPay();
    BindFinanceEntries();
    ExpectDialog("TAPayment", [&](QWidget& payment) {
        ChooseEntry(payment, "ESource", "KASA");
        Choose(payment, "EKind", "Wpływ");
        ExpectDialog("TAAnalizePayments", [](QWidget& chooser) {
            FlushTimers();
            FocusRow(chooser, "ALFA");
            Press(chooser, Qt::Key_Return);
        });
        ExpectDialog("TAPaymentEdit", [](QWidget& line) {
            FlushTimers();
            EXPECT_EQ(TextOf(line, "EValue"), "184,29");
            Click(line, "BtnOk");
        });
        ExpectDialog("TAPaymentEdit", [](QWidget&) {});
        Click(payment, "BtnSearch");
        EXPECT_EQ(TextOf(payment, "EAgent"), "ALFA");
        EXPECT_EQ(TextOf(payment, "EValue"), "184,29");
    });
    EditPayment(0);
}

// The contractor's chooser starts on suppliers and receivers both, whatever the kind, and takes the buyers for sales
// and the suppliers for purchases.
TEST_F(Settlements, TheContractorChooserTakesTheKindsContractors)
{
    AddAgent({.Supplier = true, .Code = "STAL", .Name = "Stalmet"});
    QWidget& window = OpenAnalysis();
    for (const bool purchase : {false, true}) {
        SCOPED_TRACE(purchase ? "Zakup" : "Sprzedaż");
        Choose(window, "EKind", purchase ? "Zakup" : "Sprzedaż");
        ExpectDialog("TAAgents", [&](QWidget& picker) {
            EXPECT_TRUE(IsChecked(picker, "BtnS"));
            EXPECT_TRUE(IsChecked(picker, "BtnR"));
            EXPECT_FALSE(IsChecked(picker, "BtnRetail"));
            FocusRow(picker, "ALFA");
            EXPECT_EQ(IsEnabled(picker, "BtnOk"), !purchase);
            FocusRow(picker, "STAL");
            EXPECT_EQ(IsEnabled(picker, "BtnOk"), purchase);
            Press(picker, Qt::Key_Escape);
        });
        Click(window, "EAgentBtn");
    }
}
