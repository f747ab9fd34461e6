#include "sales/fiscal_test.h"

#include "core/dates.h"
#include "data/admin/firm_settings.h"
#include "sales/fiscal/fiscal_actions.h"
#include "sales/fiscal/fiscal_dialogs.h"
#include "sales/fiscal/printer_list.h"
#include "support/invoices.h"
#include "support/items.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"

#include <algorithm>

namespace {

std::string SwitchedOn(const std::string& port, int timeoutMs = 10000)
{
    return "on | VENTO PL 1.0 | " + port +
           " | Speed=9600;DataBits=8;StopBits=1;Parity=N;FlowControl=X;Timeout=10000 | " + std::to_string(timeoutMs);
}

class Fiscal : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Symbol = AddFiscalSymbol("SKLEP");
        Buyer = AddAgent("KOWALSKI");
        Execute("update agent set NIP='' where Id=%d", Buyer);
        const TId screw = AddItem({.Kind = TIndexKind::Goods, .Name = "Wkręt"});
        const TId guide = AddItem({.Kind = TIndexKind::Goods, .Name = "Poradnik"});
        Delivery = DeliverGoods(Buyer, {{screw, 100'000, 8130}, {guide, 1000, 1000, 0, "8%"}});
    }

    NewInvoice CashSale(TInvoiceType type) const
    {
        NewInvoice sale = InvoiceFor(Buyer, {Delivery}, type);
        sale.Header.InvoiceCodeId = Symbol;
        sale.Header.Code = "SKLEP";
        sale.Header.PayStyle = TPaymentForm::Cash;
        return sale;
    }

    Result<InvoiceHeader> RegisterReceipt() const
    {
        NewInvoice receipt = CashSale(TInvoiceType::PA);
        receipt.Fiscalise = [device = *GetInvoiceCodePrinter(Symbol), lines = receipt.Lines](const InvoiceHeader& own) {
            return PrintFiscalReceipt(device, {"JK/admin", "K1"}, lines, own.PayStyle, own.NumberText());
        };
        return RegisterInvoice(receipt);
    }

    TId Symbol = 0;
    TId Buyer = 0;
    TId Delivery = 0;
};

TEST(FiscalReceipts, ALineTakesItsOwnVatLetterOnlyWhileThePrinterAgrees)
{
    const std::vector<TPercent> rates{230, 80, 0, 50, ExemptFiscalRate};
    const std::tuple<TPercent, QString, char> cases[] = {
        {230, "", 'A'}, {0, "", 'C'}, {0, "E", 'E'}, {80, "A", 'B'}, {0, "G", 'C'}, {70, "B", '?'},
    };
    for (const auto& [percent, code, letter] : cases)
        EXPECT_EQ(FindVatLetter({.VatPercent = percent, .FisCode = code}, rates).value_or('?').toLatin1(), letter);
}

TEST_F(Fiscal, AFailureAtAnyCallLeavesNoReceiptAndUsesNoNumber)
{
    const QStringList before = DatabaseFingerprint();
    const QStringList steps{"zalogowanie kasjera", "ustawienie drukarki", "otwarcie paragonu",
                            "element paragonu",    "element paragonu",    "zamknięcie paragonu"};
    for (int call = 0; call < steps.size(); ++call) {
        const SimulatedPrinter printer(call + 1);
        const auto refused = RegisterReceipt();
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error(), steps[call] + " Brak papieru");
        const Lines journal = printer.TakeJournal();
        EXPECT_EQ(journal.back(), "off");
        EXPECT_EQ(std::ranges::count(journal, "cancel"), call > steps.indexOf("otwarcie paragonu") ? 1 : 0);
        EXPECT_EQ(DatabaseFingerprint(), before);
    }

    const SimulatedPrinter printer;
    ASSERT_TRUE(RegisterReceipt());
    EXPECT_EQ(
        printer.TakeJournal(),
        (Lines{SwitchedOn("COM2"), "prepare", "login | JK/admin | K1", "setup | 0", "open",
               "line | Wkręt | A | 1,00 | 100,000 | szt | 100,00", "line | Poradnik | B | 0,11 | 1,000 | szt | 0,11",
               "close | PA/00001/SKLEP/2026 | 7 Razem 100,11 | 0 Wpłata 100,11 Gotówka", "off"}));
}

TEST_F(Fiscal, ARateThatThePrinterLacksCancelsTheReceipt)
{
    const SimulatedPrinter printer;
    Execute("update vat set Percent=70 where Code='8%%'");
    EXPECT_EQ(RegisterReceipt().error(), "Nie zarejestrowano takiej wartoci VAT");
    EXPECT_THAT(printer.TakeJournal(), testing::Contains("cancel"));
    EXPECT_TRUE(Rows("select Id from invoice").isEmpty());
}

TEST_F(Fiscal, TheCashierIsLoggedInOnlyOnce)
{
    const SimulatedPrinter printer;
    const FiscalDevice device = *GetInvoiceCodePrinter(Symbol);
    const Cashier cashier{"JK/admin", "K1"};
    EXPECT_EQ(*LogInCashier(device, cashier), cashier);
    printer.TakeJournal();
    EXPECT_EQ(*LogInCashier(device, cashier), cashier);
    EXPECT_EQ(printer.TakeJournal(), (Lines{SwitchedOn("COM2"), "prepare", "off"}));
    EXPECT_EQ(*LogOutCashier(device), Cashier());
}

TEST_F(Fiscal, AnInvoiceWithoutATaxNumberPrintsByItselfWithItsOwnValues)
{
    const SimulatedPrinter printer;
    const TId id = Registered(CashSale(TInvoiceType::FV));
    ExecuteInvoiceAsReceipt(id);

    SetStaticValue(TStaticKey::FiscalReceiptForInvoices, "1");
    ExpectDialog("TAInvoiceAsReceipt", [](QWidget&) { FlushTimers(); });
    ExecuteInvoiceAsReceipt(id);
    EXPECT_THAT(printer.TakeJournal(), testing::Contains("line | Wkręt | A | 1,00 | 100,000 | szt | 99,63").Times(1));

    Execute("update agent set NIP='1234563218'");
    ExecuteInvoiceAsReceipt(id);
}

TEST_F(Fiscal, AnInvoiceWithAFreeSymbolWaitsForAPrinterAndCanBeTriedAgain)
{
    const SimulatedPrinter printer(3);
    NewInvoice invoice = CashSale(TInvoiceType::FV);
    invoice.Header.InvoiceCodeId = 0;
    invoice.Header.Code = "ABC";
    SetStaticValue(TStaticKey::FiscalReceiptForInvoices, "1");
    ExpectDialog("TAInvoiceAsReceipt", [](QWidget& dialog) {
        FlushTimers();
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "EFisPrn", "SKLEP");
        Shot(dialog, "invoice_as_receipt");
        ExpectMessage("element paragonu: Brak papieru");
        Click(dialog, "BtnOk");
        Click(dialog, "BtnOk");
    });
    ExecuteInvoiceAsReceipt(Registered(invoice));
    EXPECT_THAT(printer.TakeJournal(),
                testing::Contains("close | FV/00001/ABC/2026 | 7 Razem 99,74 | 0 Wpłata 99,74 Gotówka"));
}

TEST_F(Fiscal, ReportsNeedADriverAndWaitLonger)
{
    ExpectDialog("TAFisReport", [](QWidget& dialog) {
        Type(dialog, "EFisPrn", "SKLEP");
        ExpectMessage("Brak zainstalowanego sterownika");
        Click(dialog, "BtnOk");
        Press(dialog, Qt::Key_Escape);
    });
    ExecuteFisReport();

    const SimulatedPrinter printer;
    ExpectDialog("TAFisReport", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
    ExecuteFisReport();
    EXPECT_EQ(printer.TakeJournal(),
              (Lines{SwitchedOn("COM3", 60000), "daily report | " + FormatDate(Today()).toStdString(), "off"}));
    EXPECT_EQ(FP().Settings.TimeoutMs, 10000);

    ExpectDialog("TAFisReport", [](QWidget& dialog) {
        Choose(dialog, "EKind", "Za okres");
        Type(dialog, "EFrDate", "2026-02-01");
        Type(dialog, "EToDate", "2026-01-31");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "EToDate", "2026-02-28");
        Shot(dialog, "fiscal_report");
        Click(dialog, "BtnOk");
    });
    ExecuteFisReport();
    EXPECT_THAT(printer.TakeJournal(), testing::Contains("period report | 2026-02-01 | 2026-02-28 | 0"));
}

TEST_F(Fiscal, TheAdministratorCopiesPrintersButCannotDeleteOneInUse)
{
    ShowFisPrns();
    QWidget& list = ShownWindow("TAFisPrns");
    EXPECT_EQ(ButtonCaptions(list), (QStringList{"Dodaj", "Powiel", "Edytuj", "Usuń"}));
    ExpectDialog("TAFisPrnEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ECode"), "Nowa");
        Type(dialog, "ECode", "SKLEP");
        ExpectMessage("Taka drukarka już istnieje");
        Click(dialog, "BtnOk");
        Type(dialog, "ECode", "HURT");
        Shot(dialog, "fiscal_printer_edit");
        Click(dialog, "BtnOk");
    });
    Click(list, "BtnCopy");
    Shot(list, "fiscal_printers");
    EXPECT_EQ(Rows("select Driver,Port from fisprn where Code='HURT'"), QStringList{"5|COM3"});

    FocusRow(list, "SKLEP");
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    ExpectMessage("Drukarka jest używana");
    Click(list, "BtnDelete");

    LogInWith(TRight::Invoicing);
    ExpectRightsRefusal();
    EXPECT_FALSE(PickFiscalPrinter(0));
}

} // namespace
