#include "fiscal_test.h"
#include "invoice_test.h"

#include "core/dates.h"
#include "core/sql/locked_write.h"
#include "data/admin/firm_settings.h"
#include "data/admin/state.h"
#include "data/finance/payments.h"
#include "data/sales/invoice_lines.h"
#include "data/sales/invoices.h"
#include "data/sales/sales_symbols.h"
#include "entries/menu.h"
#include "entries/messages.h"
#include "entries/sales.h"
#include "sales/bindings.h"
#include "sales/invoices/invoice_windows.h"
#include "support/ledger.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"
#include "warehouse/document_kinds.h"

#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class InvoiceWindows : public InvoiceTest {
protected:
    static void FillHeader(QWidget& window)
    {
        ChooseEntry(window, "EEmployer", "NOWAK");
        ChooseEntry(window, "ESeller", "PKO");
        ChooseMode(window, "ECode", "&Opis");
        Type(window, "ECodeX", "ABC");
    }

    static void ChangeLines(QWidget& window, const QStringList& rows, std::function<void(QWidget&)> change)
    {
        SelectRows(window, rows, "EList");
        ExpectDialog(rows.size() == 1 ? "TAInvoiceEdit" : "TAInvoiceGroupEdit", [&](QWidget& dialog) {
            change(dialog);
            Click(dialog, "BtnOk");
        });
        Press(window, Qt::Key_Space);
    }

    static QStringList StoredRows(TId invoiceId)
    {
        return Rows("select Count,Price,Discount,Brutto from invoicecontent where InvoiceId=%d order by Id", invoiceId);
    }

    TId AddShop(TId buyerId, TId printerId = 0)
    {
        return OrThrow(InsertInvoiceCode(
            {.Code = "SKLEP", .Name = "Sklep", .AgentId = buyerId, .PayCodeId = CashBox, .FisPrnId = printerId}, 1));
    }
};

TEST_F(InvoiceWindows, AnInvoiceSettlesAnAdvanceAndIsCorrectedAfterAReturn)
{
    const TId issue = DeliverBoth();
    Registered(AdvanceFor(Alfa, 500'000));
    AddRecipient("ewa", TMessageKind::Invoice);
    ExpectDialog("TAInvoiceLocal", [](QWidget& window) {
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));
        FillHeader(window);
        ChooseEntry(window, "EBayer", "ALFA");
        EXPECT_EQ(Shown(window, "EKind"), "Przelew");
        EXPECT_EQ(Shown(window, "EPayDate"), "2026-03-24");
        EXPECT_THAT(ListLines(window, "EList"),
                    ElementsAre("1 | Zawias meblowy | szt | 7,000 | 12,34 | 5,5 | 81,62 | 23% | 18,77 | 100,39",
                                "2 | Klej stolarski | kg | 2,500 | 19,99 | 0,0 | 49,98 | 8% | 4,00 | 53,98"));
        EXPECT_EQ(Shown(window, "ESum"), "154,37");
        EXPECT_EQ(Shown(window, "EPrevInvoice"), "Nierozliczone faktury zaliczkwe (1)");
        Shot(window, "invoice_new");
        ClickCaption(window, "GSum");
        EXPECT_EQ(Shown(window, "ESum"), "131,60");

        ExpectDialog("TAInvoiceAttach", [](QWidget& dialog) {
            TickRow(dialog, "FZ/00001/2026");
            Shot(dialog, "invoice_attach");
            Click(dialog, "BtnAccept");
        });
        Click(window, "EPrevInvoiceBtn");
        EXPECT_EQ(Shown(window, "ESumAll"), "104,37");

        Focus(window, "VParams");
        Press(window, Qt::Key_Space);
        TypeText(window, "nr 7");
        Press(window, Qt::Key_Return);
        const Printout printout = Register(window);
        printout.Shot("invoice");
        EXPECT_TRUE(printout.Reads(
            {"Faktura VAT FV/00001/ABC/2026", "Oryginał / Kopia", "Umowa: nr 7",
             "1 Zawias meblowy 7,000 szt 5,5 11,66 81,62 23% 18,77 100,39", "Razem: 131,60 22,77 154,37",
             "Minus zaliczkowe: FZ/00001/2026", "40,65 23% 9,35 50,00", "Po zaliczkach Razem: 90,95 13,42 104,37",
             "W tym: 40,97 23% 9,42 50,39", "Ogółem do zapłaty: 104,37 PLN", "sto cztery PLN 37/100"}));
        EXPECT_EQ(Shown(window, "ENumber"), "00001");
        EXPECT_FALSE(IsShown(window, "BtnEdit") || IsEnabled(window, "BtnOk"));
        Shot(window, "invoice_registered");
        ChooseMenu(window, "&Ukryj rabat");
        ChooseMenu(window, "Duplikat");
        EXPECT_TRUE(CatchPrintout([&] { Press(window, Qt::Key_F9); }).Reads({"Duplikat z dnia ", "szt 11,66"}));
    });
    const TId invoice = EditInvoiceLocal(0).value();
    EXPECT_EQ(GetInvoiceNumber(invoice), "FV/00001/ABC/2026");
    EXPECT_THAT(Rows("select TextType,Info from invoicetext where InvoiceId=%d", invoice), ElementsAre("1|nr 7"));
    EXPECT_THAT(Rows("select count(*) from message"), ElementsAre("1"));
    // The notification opens the invoice without its discount column, at the prices after discount.
    const Printout notified = CatchPrintout([&] { MessageOpeners[TMessageKind::Invoice](QString::number(invoice)); });
    EXPECT_TRUE(notified.Reads({"1 Zawias meblowy 7,000 szt 11,66 81,62 23% 18,77 100,39"}));
    EXPECT_FALSE(notified.Text().contains("Ra bat"));

    Correct(issue, {Against(issue, 0, -2'000)});
    ExpectDialog("TAInvoiceLocalQ", [](QWidget& window) {
        EXPECT_THAT(ListCells(window, "Ilość", "EList"), ElementsAre("7,000", "5,000", "2,500"));
        EXPECT_EQ(Shown(window, "ESum"), "-28,68");
        Shot(window, "correction_new");
        const Printout printout = Register(window);
        printout.Shot("correction");
        EXPECT_TRUE(printout.Reads({"Faktura VAT korygująca FVK/00001/2026", "Dotyczy: FV/00001/ABC/2026", "Było",
                                    "7,000", "Ma być", "5,000", "Wartość korekty", "Razem: -23,32 -5,36 -28,68",
                                    "Ogółem do zwrotu: 28,68 PLN"}));
        EXPECT_THAT(ListCells(window, "Ilość", "EList"), ElementsAre("7,000", "5,000"));
        Shot(window, "correction_registered");
    });
    const TId correction = EditInvoiceLocalQ(invoice, true).value();
    EXPECT_EQ(GetInvoiceNumber(correction), "FVK/00001/2026");
    EXPECT_THAT(StoredRows(correction), ElementsAre("-2000|123400|55|-286800"));
    EXPECT_THAT(Rows("select P7 from bookcontent order by Id"), ElementsAre("406500", "909500", "-233200"));
}

// Another workstation corrects the price of the invoiced goods from 12,34 to 11,00 after a new correction has read the
// invoice's lines and before it reads what its documents hold: the correction proposes nothing to correct, as at either
// moment; never the price change just registered, once more.
TEST_F(InvoiceWindows, ANewCorrectionProposesFromOneMomentOfTheInvoiceAndItsDocuments)
{
    const TId invoice = Registered(InvoiceFor(Alfa, {DeliverGoods(Alfa, {{A, 7'000, 123'400, 55}})}));
    WriteBefore("select DocumentId from documentinvoice where InvoiceId=", [&] {
        NewCorrection cheaper = CorrectionOf(invoice);
        for (SourceLine& source : cheaper.Sources)
            source.Terms.Price = 110'000;
        cheaper.Lines = BuildInvoiceLines(LoadInvoiceContent(invoice, CurrentInvoiceState), cheaper.Sources,
                                          PricingOf(TInvoiceType::FV));
        Registered(cheaper);
    });
    ExpectDialog("TAInvoiceLocalQ", [this](QWidget& window) {
        EndWrites();
        EXPECT_EQ(Shown(window, "ESum"), "0,00");
    });
    EXPECT_FALSE(EditInvoiceLocalQ(invoice, true));
    EXPECT_THAT(Rows("select Price from invoicecontent where Price=110000"), ElementsAre("110000"));
}

// The main window's strip is 77 pixels high, and some desktops draw frames of 40 around it and around the window.
TEST_F(InvoiceWindows, TheVatInvoiceFitsBelowTheMainWindowOnASmallScreen)
{
    constexpr int StripAndFrames = 77 + 2 * 40;
    for (const QString name : {"TAInvoiceLocal", "TAInvoiceExport"}) {
        ExpectDialog(name, [](QWidget& window) {
            EXPECT_LE(StripAndFrames + window.height(), window.screen()->availableGeometry().height());
            EXPECT_GE(window.height(), window.minimumHeight());
        });
    }
    EditInvoiceLocal(0);
    EditInvoiceExport(0);
}

// A currency first sets the rate, then offers the advances and documents in it, and last opens the rate table.
TEST_F(InvoiceWindows, ACurrencyOnADomesticInvoiceBringsItsRateAdvancesAndRateTable)
{
    AddValut("EUR");
    DeliverBoth();
    Registered(AdvanceFor(Alfa, 500'000));
    ExpectDialog("TAInvoiceLocal", [](QWidget& window) {
        const auto isOpen = [&](const QString& name) { return !Find<QLineEdit>(window, name).isReadOnly(); };
        FillHeader(window);
        ChooseEntry(window, "EBayer", "ALFA");
        const std::string inBase = Shown(window, "EPrevInvoice");
        ChooseEntry(window, "EValut", "EUR");
        EXPECT_TRUE(isOpen("EReprice") && isOpen("EValutDate") && isOpen("EValutCode"));
        EXPECT_NE(Shown(window, "EPrevInvoice"), inBase) << "the advance is in the base currency";
        Type(window, "EReprice", "4");
        Type(window, "EValutCode", "47/A/NBP");
        FlushTimers();
        // 2,92 EUR a hinge and 5,00 a kilogram of glue: 20,44 + 4,70 and 12,50 + 1,00.
        EXPECT_THAT(HintOf(window, "ESumAll").toStdString(), testing::HasSubstr("EUR: 38,64"));

        ChooseEntry(window, "EValut", "PLN");
        EXPECT_EQ(Shown(window, "EReprice"), "1,000000");
        EXPECT_EQ(Shown(window, "EValutCode"), "");
        EXPECT_FALSE(isOpen("EReprice") || isOpen("EValutDate") || isOpen("EValutCode"));
        EXPECT_EQ(Shown(window, "EPrevInvoice"), inBase);
        EXPECT_EQ(Shown(window, "ESum"), "154,37");
    });
    EditInvoiceLocal(0);
}

TEST_F(InvoiceWindows, EachWrongFieldBarsRegistering)
{
    DeliverBoth();
    SetStateValue(StateKeys::BookDate, ToDay(2026, 2, 1));
    ExpectDialog("TAInvoiceLocal", [](QWidget& window) {
        FillHeader(window);
        for (const auto& [field, wrong] :
             {std::pair{"EDocDate", "2026-03-11"}, {"EVatDate", "2026-03-09"}, {"EPayDate", "2026-03-09"}}) {
            ASSERT_TRUE(IsEnabled(window, "BtnOk"));
            Type(window, field, wrong);
            EXPECT_FALSE(IsValid(window, field) || IsEnabled(window, "BtnOk")) << field;
            Type(window, field, "2026-03-10");
        }
        ClickCaption(window, "GPayDate");
        Type(window, "EPayDays", "30");
        EXPECT_EQ(Shown(window, "EPayDate"), "2026-04-09");

        Choose(window, "EKind", "Gotówka");
        EXPECT_EQ(Shown(window, "EPayDays"), "0");
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));
        ChooseEntry(window, "ESource", "KASA");
        EXPECT_TRUE(IsEnabled(window, "BtnOk"));
        TickRow(window, "WZ/00001", "EBase");
        EXPECT_FALSE(IsValid(window, "EList"));
    });
    EXPECT_FALSE(NewInvoiceLocal(Alfa));
}

TEST_F(InvoiceWindows, ASymbolBringsItsBuyerAndCashBoxAndSavingAgainKeepsTheTerm)
{
    const TId walkIn = AddAgent({.Receiver = true, .Code = "KOWAL", .Name = "Kowal"});
    AddShop(walkIn);
    DeliverGoods(walkIn, {{A, 1'000, 90'000}});
    SetStaticValue(TStaticKey::InvoiceDescription, "Dziękujemy\r\nZapraszamy");
    ExpectDialog("TAInvoiceLocal", [](QWidget& window) {
        ChooseEntry(window, "EEmployer", "NOWAK");
        ChooseEntry(window, "ESeller", "PKO");
        ChooseEntry(window, "ECode", "SKLEP");
        EXPECT_EQ(Shown(window, "EReceiver") + ' ' + Shown(window, "ESource"), "KOWAL KASA");
        Type(window, "EPayDate", "2026-03-12");
        Register(window, "Przynajmniej jedna cena sprzedaży jest poniżej");
    });
    const TId invoice = EditInvoiceLocal(0, TInvoiceType::FW).value();
    EXPECT_THAT(Rows("select Value,Fis,Info from payment"), ElementsAre("110700|0|z faktury FW/00001/SKLEP/2026"));

    ExpectDialog("TAInvoiceLocal", [](QWidget& window) {
        EXPECT_FALSE(IsShown(window, "ESource") || IsShown(window, "EValut") || IsEnabled(window, "BtnOk"));
        Type(window, "EDocDate", "2026-03-09");
        EXPECT_TRUE(CatchPrintout([&] { Click(window, "BtnOk"); }).Reads({"Data sprzedaży: 2026-03-09"}));
    });
    EXPECT_EQ(EditInvoiceById(invoice), invoice);
    const InvoiceHeader saved = GetInvoiceSummary(invoice).value();
    EXPECT_EQ(FormatDate(saved.DocDate) + ' ' + FormatDate(saved.PayDate), "2026-03-09 2026-03-12");
    EXPECT_EQ(saved.Info, "Dziękujemy\r\nZapraszamy");

    ExpectDialog("TAInvoiceLocal", [](QWidget& window) {
        for (const auto& [field, kept] :
             {std::pair{"EEmployer", "NOWAK"}, {"ESeller", "PKO"}, {"ECode", "SKLEP"}, {"EBayer", "ALFA"}})
            EXPECT_EQ(Shown(window, field), kept);
        Press(window, Qt::Key_Escape);
    });
    EXPECT_FALSE(NewInvoiceLocal(Alfa));
}

TEST_F(InvoiceWindows, TheEditorsSplitAndMergeLines)
{
    DeliverGoods(Alfa, {{A, 1'000, 200'000}});
    DeliverGoods(Alfa, {{A, 2'000, 200'000}, {B, 1'000, 0}});
    ExpectDialog("TAInvoiceLocal", [](QWidget& window) {
        EXPECT_FALSE(IsValid(window, "EList"));
        ChangeLines(window, {"Zawias meblowy"}, [](QWidget& dialog) {
            EXPECT_EQ(Shown(dialog, "ECount"), "3,000");
            TickRow(dialog, "WZ/00001");
            Type(dialog, "EPriceBrutto", "123");
            EXPECT_EQ(Shown(dialog, "EPrice"), "100,00");
            Type(dialog, "EDiscount", "10");
            EXPECT_EQ(Shown(dialog, "EPriceBrutto"), "110,70");
            Type(dialog, "EAltName", "Złoty");
            Click(dialog, "EAltNameBtn");
            Shot(dialog, "line_editor");
        });
        EXPECT_THAT(ListCells(window, "Nazwa", "EList"),
                    ElementsAre("Zawias meblowy", "Złoty Zawias meblowy", "Klej stolarski"));
        ChangeLines(window, {"Złoty Zawias meblowy", "Klej stolarski"}, [](QWidget& dialog) {
            EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
            Click(dialog, "ECPrice");
            EXPECT_EQ(Shown(dialog, "EPrice"), "100,00");
            Type(dialog, "EPrice", "0");
            EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
            Type(dialog, "EPrice", "50");
            Shot(dialog, "group_editor");
        });
        EXPECT_THAT(ListCells(window, "Netto", "EList"), ElementsAre("20,00", "90,00", "50,00"));
        ChangeLines(window, {"Złoty Zawias meblowy"}, [](QWidget& dialog) { DoubleClickRow(dialog, "WZ/00001"); });
        EXPECT_THAT(ListCells(window, "Netto", "EList"), ElementsAre("60,00", "50,00"));
    });
    EXPECT_FALSE(NewInvoiceLocal(Alfa));
}

// The item card is saved with another name and PKWiU while a line's terms open: the dialog names the item and its
// PKWiU of one moment.
TEST_F(InvoiceWindows, ALinesTermsNameItsItemAndPkwiuOfOneMoment)
{
    DeliverGoods(Alfa, {{A, 2'000, 200'000}});
    Execute("update catalogue set Pkwiu='25.72.14' where VocabularyId=%d", A);
    ExpectDialog("TAInvoiceLocal", [this](QWidget& window) {
        WriteBefore("select Pkwiu from catalogue", [this] {
            OrThrow(LockedWrite("vocabulary4 write,catalogue write", [&]() -> Result<> {
                Execute("update vocabulary4 set Name='Zawias puszkowy' where Id=%d", A);
                Execute("update catalogue set Pkwiu='25.99.29' where VocabularyId=%d", A);
                return {};
            }));
        });
        SelectRows(window, {"Zawias meblowy"}, "EList");
        ExpectDialog("TAInvoiceEdit", [](QWidget& dialog) {
            using Seen = std::pair<QString, QString>;
            EXPECT_THAT(Seen(HintOf(dialog, "EItem"), TextOf(dialog, "EPkwiu")),
                        testing::AnyOf(Seen("Zawias meblowy", "25.72.14"), Seen("Zawias puszkowy", "25.99.29")));
        });
        Press(window, Qt::Key_Space);
        EndWrites();
    });
    NewInvoiceLocal(Alfa);
}

TEST_F(InvoiceWindows, ADocumentMadeFromTheWindowJoinsTheInvoice)
{
    const DocumentKind bound = DocumentKinds[TDocType::WZ];
    DocumentKinds[TDocType::WZ].Open = [this](const DocumentRequest& request) {
        return DeliverGoods(request.AgentId, {{B, 1'000, 100'000}});
    };
    ExpectDialog("TAInvoiceLocal", [](QWidget& window) {
        TickRow(window, "WZ Utwórz nowy dokument", "EBase");
        EXPECT_EQ(ListLines(window, "EBase").at(0), "[x] WZ/00001/HAN 2026-03-10 2026-03-10");
        EXPECT_EQ(ListLines(window, "EBase").at(1), "[ ] WZ Utwórz nowy dokument");
        EXPECT_EQ(Shown(window, "ESum"), "12,30");
    });
    NewInvoiceLocal(Alfa);
    DocumentKinds[TDocType::WZ] = bound;
}

TEST_F(InvoiceWindows, AnExportInvoiceIsRegisteredAtTheRateJustTypedAndCorrectedInItsCurrency)
{
    const TId euro = AddValut("EUR");
    const TId berlin = AddAgent(
        {.Receiver = true, .Domestic = false, .Code = "BERLIN", .Name = "GmbH", .NIP = "DE12345678", .ValutId = euro});
    DeliverGoods(berlin, {{.ItemId = A, .Count = 10'000, .Price = 100'000, .Vat = "0%", .InCurrency = true}});
    ExpectDialog("TAInvoiceExport", [](QWidget& window) {
        EXPECT_THAT(EntriesOf(window, "EBayer"), ElementsAre("BERLIN"));
        FillHeader(window);
        ChooseEntry(window, "EValut", "PLN");
        EXPECT_EQ(Shown(window, "EValut"), "EUR");
        Find<QTableWidget>(window, "VParams").item(12, 1)->setText("12.5");
        Find<QTableWidget>(window, "VParams").item(12, 1)->setText("abc");
        Type(window, "EReprice", "4,25");
        const Printout printout = Register(window);
        printout.Shot("export");
        EXPECT_TRUE(printout.Reads({"Faktura VAT eksportowa/Invoice FE/00001/ABC/2026", "10,00 100,00 0% 0,00 100,00",
                                    "Ubezpieczenie / Insurance 2,94", "102,94 EUR", "one hundred two EUR 94/100",
                                    "Kurs / Rate: 4,25 PLN/EUR"}));
        EXPECT_THAT(HintOf(window, "ESum").toStdString(), testing::HasSubstr("100,00 EUR"));
        Shot(window, "export_registered");
        ChooseMenu(window, "&Wewnętrzna");
        EXPECT_TRUE(
            CatchPrintout([&] { Click(window, "BtnPrint"); }).Reads({"Faktura VAT wewnętrzna do FE/", "437,50 PLN"}));
    });
    const TId invoice = EditInvoiceExport(0, berlin).value();
    EXPECT_THAT(StoredRows(invoice), ElementsAre("10000|425000|0|4250000"));
    EXPECT_THAT(Rows("select TextType,Info from invoicetext"), ElementsAre("13|12,50"));

    ExpectDialog("TAInvoiceExportQ", [](QWidget& window) {
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));
        ChangeLines(window, {"Zawias meblowy"}, [](QWidget& dialog) { Type(dialog, "EPrice", "2"); });
        EXPECT_THAT(ListCells(window, "Cena", "EList"), ElementsAre("10,00", "2,00"));
        EXPECT_EQ(Shown(window, "ESum") + Shown(window, "CUnit"), "-80,00EUR");
        Shot(window, "export_correction");
        EXPECT_TRUE(
            Register(window, "Cena poniżej minimalnej")
                .Reads({"korygująca/Corrective invoice FEK/00001/2026", "Było / Before", "Total to repay: 80,00 EUR"}));
    });
    EXPECT_THAT(StoredRows(EditInvoiceExportQ(invoice, true).value()),
                ElementsAre("-10000|425000|0|-4250000", "10000|85000|0|850000"));
    EXPECT_THAT(Rows("select Price from ordercontent where UseValut=1"), ElementsAre("20000"));
}

// An export invoice in the base currency has no currency row; paid in cash, it owes its gross all the same.
TEST_F(InvoiceWindows, AnExportInvoiceInTheBaseCurrencyIsPaidInCashWithItsGross)
{
    SetStaticValue(TStaticKey::CashVoucherForInvoices, "1");
    const TId wien =
        AddAgent({.Receiver = true, .Domestic = false, .Code = "WIEN", .Name = "Wien AG", .NIP = "ATU1234567"});
    DeliverGoods(wien, {{.ItemId = B, .Count = 2'000, .Price = 100'000, .Discount = 50, .Vat = "23%"}});
    ExpectDialog("TAInvoiceExport", [](QWidget& window) {
        FillHeader(window);
        Choose(window, "EKind", "Gotówka");
        ChooseEntry(window, "ESource", "KASA");
        // The cash voucher follows the invoice on its own page.
        const Printout printout = Register(window);
        EXPECT_EQ(printout.PageCount(), 2);
        EXPECT_TRUE(printout.Reads(
            {"KP/1/2026", "Dowód wpłaty", "Wplacający:", "Wien AG", "z faktury FE/00001/ABC/2026", "23,37 PLN"}))
            << printout.Text().toStdString();
    });
    const TId invoice = EditInvoiceExport(0, wien).value();
    // 2 at 10.00 less 5 %: 19.00 net, 4.37 VAT.
    EXPECT_THAT(Rows("select Value,Info from payment"), ElementsAre("233700|z faktury FE/00001/ABC/2026"));
    EXPECT_EQ(GetInvoicePaymentStates(TSettledInvoice::Sales, {invoice}).at(invoice).Due(), 0);
}

TEST_F(InvoiceWindows, AReceiptTakesVatOutOfTheGrossAndSoDoesItsCorrection)
{
    AddShop(Alfa);
    const TId issue = DeliverGoods(Alfa, {{B, 100'000, 100'000}});
    ExpectDialog("TAInvoiceReceipt", [](QWidget& window) {
        ChooseEntry(window, "EEmployer", "NOWAK");
        ChooseEntry(window, "ECode", "SKLEP");
        EXPECT_EQ(Shown(window, "LCodeInfo"), "Paragon zwykły");
        ChangeLines(window, {"Klej stolarski"}, [](QWidget& dialog) { Type(dialog, "EPriceBrutto", "1"); });
        EXPECT_THAT(ListLines(window, "EList"),
                    ElementsAre("1 | Klej stolarski | kg | 100,000 | 0,81 | 0,0 | 81,30 | 23% | 18,70 | 100,00"));
        Choose(window, "EKind", "Przelew");
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));
        Choose(window, "EKind", "Gotówka");
        Shot(window, "receipt_new");
        EXPECT_TRUE(Register(window, "UWAGA!").Reads({"Paragon PA/00001/SKLEP/2026", "1,00 81,30 23% 18,70 100,00"}));
        EXPECT_TRUE(CatchPrintout([&] { Click(window, "BtnPrint"); }).Reads({"Duplikat z dnia "}));
    });
    const TId receipt = EditInvoiceReceipt(0).value();
    EXPECT_THAT(Rows("select Value,Fis,Info from payment"), ElementsAre("1000000|1|z paragonu PA/00001/SKLEP/2026"));

    Correct(issue, {Against(issue, 0, -1'000)});
    ExpectDialog("TAInvoiceReceiptQ", [](QWidget& window) {
        EXPECT_EQ(Shown(window, "ESum"), "-1,00");
        Shot(window, "receipt_correction");
        EXPECT_TRUE(Register(window).Reads({"Paragon korygująca PAK/00001/2026", "Ogółem do zwrotu: 1,00 PLN"}));
    });
    EXPECT_THAT(StoredRows(EditInvoiceReceiptQ(receipt, true).value()), ElementsAre("-1000|8130|0|-10000"));
    MenuOpeners[TMenuItem::InvoiceReceiptDocs]();
    QWidget& list = ShownWindow("TAInvoiceReceiptDocs");
    EXPECT_THAT(ListCells(list, "Dok."), ElementsAre("PA", "PAK"));
    FlushTimers();
    Shot(list, "receipt_list");
}

TEST_F(InvoiceWindows, AFailureOfTheFiscalPrinterLeavesTheReceiptToBeTriedAgain)
{
    AddShop(Alfa, AddFisPrn("VENTO"));
    DeliverBoth();
    SetStaticValue(TStaticKey::CashVoucherForReceipts, "1");
    ExpectDialog("TAInvoiceReceipt", [&](QWidget& window) {
        ChooseEntry(window, "EEmployer", "NOWAK");
        ChooseEntry(window, "ECode", "SKLEP");
        {
            const SimulatedPrinter failing(4);
            ExpectQuestions();
            ExpectMessage("paragonu");
            Click(window, "BtnOk");
            EXPECT_THAT(Rows("select Id from invoice union all select Id from payment"), IsEmpty());
        }
        const SimulatedPrinter working;
        const Printout voucher = Register(window);
        voucher.Shot("voucher");
        EXPECT_TRUE(voucher.Reads({"KP/1/2026", "Wplacający:", "z paragonu PA/00001/SKLEP/2026", "154,36 PLN"}));
        EXPECT_THAT(TextOf(window, "LPrinterInfo"), HasText("NOWAK/Administrator"));
        Shot(window, "receipt_registered");
    });
    EXPECT_EQ(GetInvoiceNumber(EditInvoiceReceipt(0).value()), "PA/00001/SKLEP/2026");
}

TEST_F(InvoiceWindows, AnAnalystMayLookButNotSave)
{
    NewInvoice draft = InvoiceFor(Alfa, {DeliverBoth()});
    draft.Header.AccountId = draft.Header.EmployerId = 1;
    const TId invoice = Registered(draft);
    LogInWith(TRight::SalesAnalyses);
    ExpectDialog("TAInvoiceLocal", [](QWidget& window) {
        Type(window, "EInfo", "zmiana");
        ExpectRightsRefusal();
        Click(window, "BtnOk");
    });
    EditInvoiceById(invoice);
    EXPECT_EQ(GetInvoiceSummary(invoice)->Info, "");
    ExpectRightsRefusal();
    EXPECT_FALSE(EditInvoiceLocalQ(invoice, true));
}

// The look-up offers only the symbols granted to the user; one typed that is not is refused with a word.
TEST_F(InvoiceWindows, ASymbolThatTheUserMayNotUseIsRefusedWithAWord)
{
    AddShop(Alfa);
    LogInWith(TRight::Invoicing);
    ExpectDialog("TAInvoiceLocal", [](QWidget& window) {
        Type(window, "ECode", "SKLEP");
        ExpectMessage("Brak uprawnień do symbolu SKLEP");
        Type(window, "EInfo", "uwagi");
        EXPECT_EQ(TextOf(window, "ECode"), "");
        Type(window, "ECode", "NIEMA");
        Type(window, "EInfo", "uwagi");
        EXPECT_EQ(TextOf(window, "ECode"), "");
    });
    NewInvoiceLocal(Alfa);
}

} // namespace

// The buyer's and the receiver's chooser take an active foreign receiver, or the invoice's own contractor though it is
// no longer active.
TEST_F(InvoiceWindows, TheExportContractorChoosersTakeActiveForeignReceiversAndTheInvoicesOwn)
{
    const TId berlin = AddAgent({.Receiver = true, .Domestic = false, .Code = "BERLIN", .Name = "GmbH"});
    AddAgent({.Receiver = true, .Domestic = false, .Code = "WIEN", .Name = "Wien AG"});
    AddAgent({.Receiver = true, .Domestic = false, .Enabled = false, .Code = "PRAHA", .Name = "Praha s.r.o."});
    Execute("update agent set Enabled=0 where Id=%d", berlin);
    ExpectDialog("TAInvoiceExport", [](QWidget& window) {
        for (const char* field : {"EBayer", "EReceiver"}) {
            SCOPED_TRACE(field);
            ExpectDialog("TAAgents", [](QWidget& picker) {
                EXPECT_TRUE(IsChecked(picker, "BtnR"));
                Click(picker, "BtnInactive");
                ExpectTaken(picker, {{"BERLIN", true}, {"WIEN", true}, {"PRAHA", false}, {"ALFA", false}});
                Press(picker, Qt::Key_Escape);
            });
            Click(window, QString(field) + "Btn");
        }
    });
    EditInvoiceExport(0, berlin);
}
