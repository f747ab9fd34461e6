#include "core/dates.h"
#include "core/sql/engine.h"
#include "core/sql/locked_write.h"
#include "data/admin/firm_settings.h"
#include "data/admin/state.h"
#include "data/dictionaries/currencies.h"
#include "data/finance/ue_invoice_amounts.h"
#include "data/finance/ue_invoices.h"
#include "entries/finance.h"
#include "entries/menu.h"
#include "finance/bindings.h"
#include "finance/wnt/wnt_invoice_window.h"
#include "finance/wnt/wnt_line_dialog.h"
#include "finance/wnt/wnt_printout.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"
#include "support/ui/rights.h"

using testing::ElementsAre;

namespace {

class WntInvoices : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindFinanceEntries();
        SetSystemDate(ToDay(2025, 3, 10));
        m_euro = AddValut("EUR");
        m_supplierId = AddAgent({.Supplier = true,
                                 .Domestic = false,
                                 .Code = "MUELLER",
                                 .Name = "Müller GmbH",
                                 .NIP = "DE123456789",
                                 .Adress = "Hauptstraße 5\r10115 Berlin",
                                 .Days = 14,
                                 .ValutId = m_euro});
        m_itemId = AddItem({.Kind = TIndexKind::Goods, .Code = "KOLO", .Name = "Koło zębate", .VatId = VatId("23%")});
    }

    // The walk-through's invoice, without the window.
    UeInvoice Stored(const QString& code = "DE-117") const
    {
        const TDay day = ToDay(2025, 3, 5);
        return {
            .AgentId = m_supplierId,
            .Code = code,
            .RegDate = day,
            .GetDate = day,
            .VatDate = day,
            .PayDate = day + 14,
            .ValutId = m_euro,
            .Recount = 4'300'000,
            .Lines = {{.ToBe = {.VocabularyId = m_itemId, .Count = 2'000, .Price = 15'5000, .VatId = VatId("23%")}}}};
    }

    TId m_euro = 0;
    TId m_supplierId = 0;
    TId m_itemId = 0;
};

} // namespace

TEST(UeLineAmounts, EachStepRoundsToTheGroszHalfAwayFromZero)
{
    struct Case {
        const char* Story;
        TQuantity Count;
        TMoney Price;
        TRate Rate;
        TPercent Percent;
        UeLineAmounts Expected;
    };
    const Case cases[] = {
        {"2 x 15,50 EUR at 4,3 and 23 %", 2'000, 15'5000, 4'300'000, 230, {31'0000, 133'3000, 30'6600, 163'9600}},
        {"2,5 x 10,00 at 4 and 23 %", 2'500, 10'0000, 4'000'000, 230, {25'0000, 100'0000, 23'0000, 123'0000}},
        // 0,333 x 0,05 = 0,01665 -> 0,02; x 1,25 = 0,025 -> 0,03; 8 % of it 0,0024 -> 0,00.
        {"a half grosz rounds up at each step", 333, 500, 1'250'000, 80, {200, 300, 0, 300}},
        {"a negative line mirrors a positive one", -333, 500, 1'250'000, 80, {-200, -300, 0, -300}},
        {"no rate leaves nothing in the base currency", 1'000, 10'0000, 0, 230, {10'0000, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const UeLineAmounts amounts = UeLineAmountsOf(c.Count, c.Price, c.Rate, c.Percent);
        EXPECT_EQ(std::tuple(amounts.NetInCurrency, amounts.Net, amounts.Vat, amounts.Gross),
                  std::tuple(c.Expected.NetInCurrency, c.Expected.Net, c.Expected.Vat, c.Expected.Gross))
            << c.Story;
    }
    // The totals are sums of rounded lines, so that the printed VAT equals the sum of the lines' VAT.
    const UeLineAmounts totals = UeInvoiceTotals({{333, 500, 80}, {333, 500, 80}}, 1'250'000);
    EXPECT_EQ(totals.Net, 600);
}

TEST_F(WntInvoices, TheBookkeeperRegistersAnAcquisitionAndHandsItToThePurchaseRegister)
{
    MenuOpeners[TMenuItem::InvoiceUeDocs]();
    QWidget& list = ShownWindow("TAInvoiceUeDocs");
    ExpectDialog("TAInvoiceUe", [this](QWidget& invoice) {
        EXPECT_FALSE(IsValid(invoice, "GValut")) << "the base currency is no currency of an acquisition";
        EXPECT_EQ(TextOf(invoice, "GPayDate"), "&Termin płatności");
        ChooseEntry(invoice, "ESeller", "MUELLER");
        EXPECT_EQ(TextOf(invoice, "EValut"), "EUR");
        EXPECT_EQ(TextOf(invoice, "EPayDate"), "2025-03-24");
        Type(invoice, "ECode", "DE-117");
        Type(invoice, "EGetDate", "2025-03-05");
        EXPECT_EQ(TextOf(invoice, "EVatDate"), "2025-03-05");
        Type(invoice, "EReprice", "4,3");
        ExpectDialog("TAInvoiceUeEdit", [](QWidget& line) {
            EXPECT_FALSE(IsEnabled(line, "BtnOk")) << "a new line has no item yet";
            ChooseEntry(line, "EItem", "03-01-01-KOLO");
            EXPECT_EQ(TextOf(line, "EVat"), "23%");
            Type(line, "ECount", "2");
            EXPECT_FALSE(IsEnabled(line, "BtnOk")) << "no price yet";
            Type(line, "EPrice", "15,50");
            EXPECT_EQ(TextOf(line, "CPrice"), "EUR/szt");
            EXPECT_EQ(TextOf(line, "EBrutto"), "163,96");
            EXPECT_EQ(TextOf(line, "CValut"), "PLN");
            Shot(line, "wnt_line");
            Click(line, "BtnOk");
        });
        ExpectDialog("TAInvoiceUeEdit", [](QWidget&) {}); // the next one is cancelled
        Click(invoice, "BtnAdd");
        EXPECT_THAT(ListLines(invoice, "EList"),
                    ElementsAre("1 | Koło zębate | szt | 2,000 | 15,50 | 31,00 | 133,30 | 23% | 30,66 | 163,96"));
        EXPECT_THAT(ListTitles(invoice, "EList"), testing::Contains("Netto EUR"));
        EXPECT_EQ(TextOf(invoice, "ENetto"), "133,30");
        EXPECT_EQ(TextOf(invoice, "ESum"), "163,96");
        Shot(invoice, "wnt_invoice_new");
        ExpectMessage("Zarejestrować ?", MsgButton::Yes);
        const Printout printout = CatchPrintout([&] { Click(invoice, "BtnOk"); });
        EXPECT_TRUE(printout.Reads({"Faktura VAT wewnętrzna WNT/00001/2025", "Dokument dostawy: DE-117",
                                    "Nabywca:", "Sprzedawca:", "Müller GmbH", "NIP: DE123456789",
                                    "1 Koło zębate 2,000 szt 15,50 31,00 133,30 23% 30,66 163,96",
                                    "Razem: 31,00 133,30 30,66 163,96", "W tym: 31,00 133,30 23% 30,66 163,96",
                                    "Przeliczono po kursie: 4,3 PLN/EUR", "Ogółem do zapłaty: 163,96 PLN", "Ostatnia"}))
            << printout.Text().toStdString();
        printout.Shot("wnt_printout");

        EXPECT_EQ(TextOf(invoice, "ENumber"), "00001");
        // The term switches to its other entry at every reading, the day count after the registration's.
        EXPECT_EQ(TextOf(invoice, "GPayDate"), "Dni do &zapłaty");
        EXPECT_TRUE(IsShown(invoice, "EPayDays"));
        EXPECT_EQ(TextOf(invoice, "EPayDays"), "14");
        EXPECT_TRUE(IsShown(invoice, "BtnPrint"));
        EXPECT_FALSE(IsEnabled(invoice, "BtnOk"));
        EXPECT_EQ(TextOf(invoice, "EExInvoice"), "133,30");
        EXPECT_FALSE(IsValid(invoice, "GExInvoice"));
        ExpectDialog("TAInvoiceEx", [this](QWidget& purchase) {
            EXPECT_EQ(TextOf(purchase, "ESeller"), "MUELLER");
            EXPECT_EQ(TextOf(purchase, "ECode"), "DE-117");
            EXPECT_EQ(TextOf(purchase, "EBrutto"), "31,00");
            EXPECT_EQ(TextOf(purchase, "EValut"), "EUR");
            EXPECT_EQ(TextOf(purchase, "EDocDate"), "2025-03-05");
            EXPECT_EQ(TextOf(purchase, "EPayDate"), "2025-03-24");
        });
        Click(invoice, "BtnExInvoice");
        Shot(invoice, "wnt_invoice");
    });
    Click(list, "BtnAdd");
    EXPECT_THAT(ListLines(list),
                ElementsAre("WNT/00001/2025 | MUELLER | DE-117 | 2025-03-05 | 2025-03-24 | 163,96 | EUR"));
    Shot(list, "wnt_list");
    EXPECT_THAT(Rows("select Number,Code,Recount,PayStyle from ueinvoice"), ElementsAre("1|DE-117|4300000|0"));
    EXPECT_THAT(Rows("select Count,Price from ueinvoicecontent"), ElementsAre("2000|155000"));
}

TEST_F(WntInvoices, AStoredInvoiceDeletesItsRemovedLinesAndKeepsItsNumberAndSupplier)
{
    UeInvoice invoice = Stored();
    invoice.Lines.push_back(invoice.Lines.front());
    const TId id = OrThrow(InsertUeInvoice(invoice));
    ExpectDialog("TAInvoiceUe", [](QWidget& window) {
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));
        EXPECT_TRUE(IsEnabled(window, "BtnIntrastat"));
        FocusRow(window, "2", "EList");
        Click(window, "BtnDelete");
        EXPECT_THAT(ListCells(window, "Lp", "EList"), ElementsAre("1"));
        // At 4: 31,00 EUR gives 124,00 and 28,52 VAT. The sum follows the rate at once, the lines once typing stops.
        Type(window, "EReprice", "4");
        EXPECT_EQ(TextOf(window, "ESum"), "152,52");
        EXPECT_THAT(ListCells(window, "Brutto PLN", "EList"), ElementsAre("163,96"));
        FlushTimers();
        EXPECT_THAT(ListCells(window, "Brutto PLN", "EList"), ElementsAre("152,52"));
        Type(window, "ENumber", "12");
        EXPECT_FALSE(IsEnabled(window, "BtnIntrastat")) << "only an unchanged invoice";
        ExpectMessage("Zarejestrować ?", MsgButton::Yes);
        (void)CatchPrintout([&] { Click(window, "BtnOk"); });
        EXPECT_EQ(TextOf(window, "ENumber"), "12000");
    });
    EXPECT_EQ(EditInvoiceUe(id), id);
    EXPECT_THAT(Rows("select Number from ueinvoice"), ElementsAre("12000"));
    EXPECT_THAT(Rows("select count(*) from ueinvoicecontent"), ElementsAre("1"));
}

TEST_F(WntInvoices, TheDataLayerNumbersPerYearAndRefusesATakenNumber)
{
    EXPECT_EQ(LoadUeInvoice(OrThrow(InsertUeInvoice(Stored("A"))))->Number, 1);
    EXPECT_EQ(LoadUeInvoice(OrThrow(InsertUeInvoice(Stored("B"))))->Number, 2);
    UeInvoice nextYear = Stored("C");
    nextYear.RegDate = ToDay(2026, 1, 2);
    EXPECT_EQ(LoadUeInvoice(OrThrow(InsertUeInvoice(nextYear)))->Number, 1);
    UeInvoice taken = Stored("D");
    taken.Number = 2;
    EXPECT_EQ(InsertUeInvoice(taken).error(), "Podany numer faktury WNT jest już użyty");
    EXPECT_EQ(InsertUeInvoice(Stored("A")).error(), "Faktura WNT do tego dokumentu dostawcy już istnieje");
    UeInvoice gone = Stored("E");
    gone.Id = 999;
    EXPECT_EQ(UpdateUeInvoice(gone).error(), "Faktura WNT została skasowana");
}

TEST_F(WntInvoices, ANewLineOpensWithSaveDisabledAndAPriceOfZeroKeepsItSo)
{
    UeInvoiceItems lines;
    ExpectDialog("TAInvoiceUeEdit", [](QWidget& line) {
        EXPECT_FALSE(IsEnabled(line, "BtnOk"));
        ChooseEntry(line, "EItem", "03-01-01-KOLO");
        Type(line, "EPrice", "0");
        EXPECT_FALSE(IsEnabled(line, "BtnOk"));
        Type(line, "EPrice", "10");
        Type(line, "ECount", "0");
        EXPECT_FALSE(IsEnabled(line, "BtnOk"));
        Type(line, "ECount", "2,5");
        Click(line, "BtnOk");
    });
    ASSERT_TRUE(ExecuteInvoiceUeEdit(lines, -1, 4'000'000, m_euro, NewUeInvoiceItems()));
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines.front().ToBe, (UeInvoiceLine{m_itemId, 2'500, 10'0000, VatId("23%")}));
    EXPECT_EQ(lines.front().Was, UeInvoiceLine{}) << "a new line has nothing as loaded";

    // Esc leaves the line as it was, without asking whether to keep the change.
    ExpectDialog("TAInvoiceUeEdit", [](QWidget& line) {
        Type(line, "EPrice", "12");
        Press(line, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteInvoiceUeEdit(lines, 0, 4'000'000, m_euro, NewUeInvoiceItems()));
    EXPECT_EQ(lines.front().ToBe, (UeInvoiceLine{m_itemId, 2'500, 10'0000, VatId("23%")}));
}

// Choosing where to search sorts the list by the other of the two columns, and a search finds the lowest hit.
TEST_F(WntInvoices, TheListSortsByTheOtherColumnThanTheSearchedOneAndFindsTheLowestMatch)
{
    const TId other = AddAgent({.Supplier = true, .Domestic = false, .Code = "ACME", .ValutId = m_euro});
    OrThrow(InsertUeInvoice(Stored("A-1")));
    UeInvoice second = Stored("X-2");
    second.AgentId = other;
    OrThrow(InsertUeInvoice(second));
    MenuOpeners[TMenuItem::InvoiceUeDocs]();
    QWidget& list = ShownWindow("TAInvoiceUeDocs");
    Choose(list, "ESearchType", "Sprzedawcy");
    EXPECT_THAT(ListCells(list, "Dokument Dost."), ElementsAre("A-1", "X-2"));
    Type(list, "ETxtSearch", "e");
    FlushTimers();
    EXPECT_EQ(FocusedLine(list).substr(0, 30), "WNT/00002/2025 | ACME | X-2 | ");
    Choose(list, "ESearchType", "Dokumencie Dost.");
    EXPECT_EQ(TextOf(list, "ETxtSearch"), "");
    EXPECT_THAT(ListCells(list, "Sprzedawca"), ElementsAre("ACME", "MUELLER"));
    Type(list, "ETxtSearch", "-");
    FlushTimers();
    EXPECT_EQ(FocusedLine(list), "WNT/00001/2025 | MUELLER | A-1 | 2025-03-05 | 2025-03-19 | 163,96 | EUR");
    EXPECT_THAT(DetailLines(list), ElementsAre("Uwagi | "));

    // A detail that cannot be read leaves the pane empty, and asks nothing at every row the user moves to.
    Execute("update ueinvoice set Info='Pilne'");
    Press(list, Qt::Key_F5);
    FlushTimers();
    EXPECT_THAT(DetailLines(list), ElementsAre("Uwagi | Pilne"));
    Engine().BeforeStatement = [](const Sql& statement) {
        if (statement.Bytes().contains("select Info from ueinvoice"))
            throw EQuery(1146, "Table 'ueinvoice' doesn't exist");
    };
    FocusRow(list, "X-2");
    FlushTimers();
    Engine().BeforeStatement = nullptr;
    EXPECT_THAT(DetailLines(list), ElementsAre("Uwagi | "));
}

TEST_F(WntInvoices, PaidInCashTheTermIsTheIssueDateWhateverTheSupplier)
{
    AddAgent({.Supplier = true, .Domestic = false, .Code = "ACME", .Days = 30, .ValutId = m_euro});
    ExpectDialog("TAInvoiceUe", [](QWidget& invoice) {
        Choose(invoice, "EKind", "Gotówka");
        ChooseEntry(invoice, "ESeller", "MUELLER");
        EXPECT_EQ(TextOf(invoice, "EPayDate"), "2025-03-10");
        ChooseEntry(invoice, "ESeller", "ACME");
        EXPECT_EQ(TextOf(invoice, "EPayDate"), "2025-03-10");
        Choose(invoice, "EKind", "Przelew");
        EXPECT_EQ(TextOf(invoice, "EPayDate"), "2025-04-09") << "a transfer takes the supplier's term again";
        Type(invoice, "EPayDate", "2025-03-09");
        EXPECT_FALSE(IsValid(invoice, "EPayDate")) << "before the issue date";
    });
    EditInvoiceUe(0);
}

// The seller is a foreign supplier: a domestic one typed is named and not taken, a code of none is only cleared.
TEST_F(WntInvoices, ASellerOfAnotherKindIsRefusedWithAWord)
{
    AddAgent({.Supplier = true, .Domestic = true, .Code = "KRAJ"});
    ExpectDialog("TAInvoiceUe", [](QWidget& invoice) {
        Type(invoice, "ESeller", "KRAJ");
        ExpectMessage("Kontrahent KRAJ nie jest dostawcą zagranicznym");
        Type(invoice, "EInfo", "x");
        EXPECT_EQ(TextOf(invoice, "ESeller"), "");
        Type(invoice, "ESeller", "XYZ");
        Type(invoice, "EInfo", "y");
        EXPECT_EQ(TextOf(invoice, "ESeller"), "");
    });
    EditInvoiceUe(0);
}

// A foreign seller's address is printed as stored, however short; each entry of the totals is followed by an empty
// line.
TEST_F(WntInvoices, ThePaperPrintsTheSellersAddressAsStored)
{
    Execute("update agent set Adress='Graz' where Id=%d", m_supplierId);
    SetStaticValue(TStaticKey::HeaderInfo, "Meble z litego drewna");
    const TId id = OrThrow(InsertUeInvoice(Stored()));
    const Printout printout = CatchPrintout([&] { PrintDocInvoiceUe(id); });
    EXPECT_TRUE(printout.Reads({"Sprzedawca:", "Müller GmbH", "Graz", "NIP: DE123456789"}));
    // The paper opens with its title: the firm, its buyer, carries no letterhead on it.
    EXPECT_FALSE(printout.Text().contains("Meble z litego drewna")) << printout.Text().toStdString();
    EXPECT_TRUE(printout.Reads({"Razem: 31,00 133,30 30,66 163,96\n\nW tym: 31,00 133,30 23% 30,66 163,96\n\n"}));
    printout.Shot("wnt_printout_short_address");
}

// The paper names the seller as it was when the invoice was read, also when another workstation renames it between.
TEST_F(WntInvoices, ThePaperNamesItsSellerAsItWasWhenTheInvoiceWasRead)
{
    const TId id = OrThrow(InsertUeInvoice(Stored()));
    RenameAgentBeforeItsHeaderIsRead(m_supplierId, "Schmidt AG");
    const Printout printout = CatchPrintout([&] { PrintDocInvoiceUe(id); });
    EndWrites();
    EXPECT_TRUE(printout.Reads({"Sprzedawca:", "Müller GmbH", "NIP: DE123456789"})) << printout.Text().toStdString();
    EXPECT_FALSE(printout.Text().contains("Schmidt AG"));
    EXPECT_TRUE(CatchPrintout([&] { PrintDocInvoiceUe(id); }).Reads({"Schmidt AG"}));
}

// The purchase register holds the invoice's 133,30 under its number DE-117. Another workstation renumbers the invoice
// after the window has read it and before the register is searched: the window shows DE-117 with no difference to the
// register, or DE-118 with all of 133,30 still to hand over; never DE-117 beside a register that lacks it.
TEST_F(WntInvoices, TheDifferenceToThePurchaseRegisterIsOfTheNumberShown)
{
    const TId id = OrThrow(InsertUeInvoice(Stored()));
    const TId purchase = Insert("insert into exinvoice set RegDate=%d,VatDate=%0:d,IncDate=%0:d,PayDate=%0:d,"
                                "AgentId=%d,Code='DE-117'",
                                ToDay(2025, 3, 5), m_supplierId);
    Execute("insert into exinvoicecontent set ExInvoiceId=%d,Netto=1333000", purchase);
    WriteBefore("from exinvoice E,ueinvoice U", [&] {
        UeInvoice renumbered = *LoadUeInvoice(id);
        renumbered.Code = "DE-118";
        OrThrow(UpdateUeInvoice(renumbered));
    });
    ExpectDialog("TAInvoiceUe", [&](QWidget& window) {
        EndWrites();
        const bool after = TextOf(window, "ECode") == "DE-118";
        EXPECT_EQ(TextOf(window, "ECode"), after ? "DE-118" : "DE-117");
        EXPECT_EQ(TextOf(window, "EExInvoice"), after ? "133,30" : "0,00");
        EXPECT_EQ(TextOf(window, "EIntrastat"), "133,30");
    });
    EditInvoiceUe(id);
}

// The seller's chooser takes an active foreign supplier, or the invoice's own seller though it is no longer one.
TEST_F(WntInvoices, TheSellerChooserTakesActiveForeignSuppliersAndTheInvoicesOwn)
{
    AddAgent({.Supplier = true, .Domestic = false, .Code = "ACME", .ValutId = m_euro});
    AddAgent({.Supplier = true, .Domestic = false, .Enabled = false, .Code = "ALT", .ValutId = m_euro});
    AddAgent({.Supplier = true, .Domestic = true, .Code = "KRAJ"});
    ExpectDialog("TAInvoiceUe", [](QWidget& invoice) {
        ChooseEntry(invoice, "ESeller", "MUELLER");
        Execute("update agent set Enabled=0 where Code='MUELLER'");
        ExpectDialog("TAAgents", [](QWidget& picker) {
            Click(picker, "BtnInactive");
            ExpectTaken(picker, {{"MUELLER", true}, {"ACME", true}, {"ALT", false}, {"KRAJ", false}});
            Press(picker, Qt::Key_Escape);
        });
        Click(invoice, "ESellerBtn");
    });
    EditInvoiceUe(0);
}

TEST_F(WntInvoices, TheLineDialogShowsTheGrossOfTheNetAndTaxInTheCurrencyConvertedOnceAndKeepsItsSize)
{
    UeInvoiceItems lines;
    ExpectDialog("TAInvoiceUeEdit", [](QWidget& line) {
        EXPECT_EQ(line.minimumSize(), line.maximumSize()) << "the dialog keeps its size";
        const QSize empty = line.size();
        // Also once the item's unit stands beside the quantity and the price.
        ChooseEntry(line, "EItem", "03-01-01-KOLO");
        Settle();
        EXPECT_EQ(line.sizeHint(), empty);
        struct Case {
            const char* Count;
            const char* Price;
            const char* Gross;
        };
        // At 4,35 and 23 %: 1 x 0,10 is a net of 0,10 and a tax of 0,02 in euro, 0,12 x 4,35 = 0,522;
        // 2,5 x 10,00 is 25,00 and 5,75, 30,75 x 4,35 = 133,7625.
        for (const Case& c : {Case{"1", "0,10", "0,52"}, Case{"2,5", "10", "133,76"}}) {
            Type(line, "ECount", c.Count);
            Type(line, "EPrice", c.Price);
            EXPECT_EQ(TextOf(line, "EBrutto"), c.Gross) << c.Count << " x " << c.Price;
        }
        Press(line, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteInvoiceUeEdit(lines, -1, 4'350'000, m_euro, NewUeInvoiceItems()));
}

TEST_F(WntInvoices, CancellingTheItemChooserOffersTheItemsAddedMeanwhile)
{
    UeInvoiceItems lines;
    ExpectDialog("TAInvoiceUeEdit", [](QWidget& line) {
        ChooseEntry(line, "EItem", "03-01-01-KOLO");
        ChooseAnItemAddedWhileTheChooserWasOpen(line);
        Press(line, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteInvoiceUeEdit(lines, -1, 4'000'000, m_euro, NewUeInvoiceItems()));
}

// The register opens for the right to settlements as well, but an invoice opens only for the right to purchase
// invoices: refused, it is closed at once and nothing is written.
TEST_F(WntInvoices, AnInvoiceOpensOnlyForTheRightToPurchaseInvoices)
{
    OrThrow(InsertUeInvoice(Stored()));
    LogInWith(TRight::SettlementsRegistration);
    MenuOpeners[TMenuItem::InvoiceUeDocs]();
    QWidget& list = ShownWindow("TAInvoiceUeDocs");
    EXPECT_EQ(ListLines(list).size(), 1);
    ExpectRightsRefusal();
    Press(list, Qt::Key_Space);
    EXPECT_FALSE(IsWindowShown("TAInvoiceUe"));
    ExpectRightsRefusal();
    Press(list, Qt::Key_Insert);
    EXPECT_FALSE(IsWindowShown("TAInvoiceUe"));
    EXPECT_EQ(SelectValue("select count(*) from ueinvoice"), 1);
    EXPECT_TRUE(IsWindowShown("TAInvoiceUeDocs"));
}

// A stored line edited in the dialog takes what is typed as what is to be stored, and keeps what was loaded, from which
// the invoice's registration tells what changed.
TEST_F(WntInvoices, AnEditedLineKeepsWhatWasLoaded)
{
    const UeInvoiceLine loaded{.VocabularyId = m_itemId, .Count = 2'000, .Price = 15'5000, .VatId = VatId("23%")};
    UeInvoiceItems lines{{.Id = 7, .Was = loaded, .ToBe = loaded, .Percent = 230, .VatCode = "23%"}};
    ExpectDialog("TAInvoiceUeEdit", [](QWidget& line) {
        Type(line, "ECount", "3");
        Type(line, "EPrice", "16");
        Click(line, "BtnOk");
    });
    ASSERT_TRUE(ExecuteInvoiceUeEdit(lines, 0, 4'300'000, m_euro, NewUeInvoiceItems()));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Id, 7);
    EXPECT_EQ(lines[0].Was, loaded);
    EXPECT_EQ(lines[0].ToBe.Count, 3'000);
    EXPECT_EQ(lines[0].ToBe.Price, 16'0000);
    EXPECT_EQ(lines[0].ToBe.VocabularyId, m_itemId);
}
