#include "core/dates.h"
#include "data/admin/state.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"
#include "data/finance/purchase_invoices.h"
#include "entries/finance.h"
#include "entries/menu.h"
#include "finance/bindings.h"
#include "finance/purchases/register_line_editor.h"
#include "support/assertions.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/production.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"
#include "warehouse/bindings.h"

#include <QTreeView>

using testing::ElementsAre;

namespace {

class PurchaseInvoices : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindFinanceEntries();
        SetSystemDate(ToDay(2025, 3, 10));
        m_supplierId = AddAgent({.Supplier = true, .Code = "STAL", .Name = "Huta Stal"});
        Execute("insert into bookevent set Code='ZAK', Kind=1, Info='Zakup'");
    }

    static TId Code() { return SelectValue("select Id from exinvoicecode where Code='ZK'"); }

    // F/17/25 as the walk-through enters it, without the window.
    InvoiceEx Stored() const
    {
        const TDay day = ToDay(2025, 3, 5);
        const TId codeId = Code() ? Code() : OrThrow(InsertExInvoiceCode({.Code = "ZK"}));
        return {.AgentId = m_supplierId,
                .Code = "F/17/25",
                .RegDate = day,
                .VatDate = day,
                .IncDate = day,
                .PayDate = day,
                .ValutId = GetBaseValutId(),
                .Brutto = 1'626'6200,
                .Lines = {{.ToBe = {.CodeId = codeId,
                                    .Netto = 1'234'5600,
                                    .PayVat = 283'9500,
                                    .BackVat = 283'9500,
                                    .VatId = VatId("23%")}},
                          {.ToBe = {.CodeId = codeId,
                                    .Netto = 100'1000,
                                    .PayVat = 8'0100,
                                    .BackVat = 4'0100,
                                    .VatId = VatId("8%"),
                                    .Kind = TPurchaseKind::Other,
                                    .BookPos = 2}}}};
    }

    TId m_supplierId = 0;
};

// Figures are grouped by a no-break space.
QString Nbsp(QString text)
{
    return text.replace(' ', QChar(0x00A0));
}

void TypeLine(QWidget& dialog, const QString& net, const QString& vat)
{
    Type(dialog, "ENetto", net);
    ChooseEntry(dialog, "EVat", vat);
    ChooseEntry(dialog, "ECode", "ZK");
}

} // namespace

TEST_F(PurchaseInvoices, TheBookkeeperRegistersAnInvoiceWithTwoRatesAndItsLedgerEntryIsWrittenWithIt)
{
    MenuOpeners[TMenuItem::InvoiceExCodes]();
    ExpectDialog("TAInvoiceExCodeEdit", [](QWidget& dialog) {
        Type(dialog, "ECode", "zk");
        Type(dialog, "EInfo", "Zakupy krajowe");
        Click(dialog, "BtnOk");
    });
    Click(ShownWindow("TAInvoiceExCodes"), "BtnAdd");
    Shot(ShownWindow("TAInvoiceExCodes"), "purchase_register_symbols");

    MenuOpeners[TMenuItem::InvoiceExDocs]();
    QWidget& register_ = ShownWindow("TAInvoiceExDocs");
    ExpectDialog("TAInvoiceEx", [](QWidget& invoice) {
        ChooseEntry(invoice, "ESeller", "STAL");
        Type(invoice, "ECode", "F/17/25");
        Type(invoice, "EDocDate", "2025-03-05");
        EXPECT_EQ(TextOf(invoice, "EVatDate"), "2025-03-05");
        Type(invoice, "EIncDate", "2025-03-05");
        Type(invoice, "EPayDate", "2025-03-05");
        ExpectDialog("TAInvoiceExEdit", [](QWidget& line) {
            TypeLine(line, "1234,56", "23%");
            EXPECT_EQ(TextOf(line, "EPayVat"), "283,95");
            EXPECT_EQ(TextOf(line, "EBackVat"), "283,95");
            Click(line, "BtnOk");
        });
        ExpectDialog("TAInvoiceExEdit", [](QWidget& line) {
            TypeLine(line, "100,10", "8%");
            Choose(line, "EKind", "Pozostałe");
            Choose(line, "EBookPos", "13");
            Type(line, "EProcent", "50");
            EXPECT_EQ(TextOf(line, "EPayVat"), "8,01");
            EXPECT_EQ(TextOf(line, "EBackVat"), "4,01");
            Shot(line, "purchase_register_line");
            Click(line, "BtnOk");
        });
        ExpectDialog("TAInvoiceExEdit", [](QWidget&) {}); // the next one is cancelled
        Click(invoice, "BtnAdd");
        EXPECT_EQ(TextOf(invoice, "EBrutto"), "0,00");
        Click(invoice, "EBruttoBtn");
        EXPECT_EQ(TextOf(invoice, "EBrutto"), Nbsp("1 626,62"));
        EXPECT_EQ(TextOf(invoice, "ESumBrutto"), Nbsp("1 626,62"));
        EXPECT_EQ(TextOf(invoice, "EBackVat"), "287,96");
        Shot(invoice, "purchase_invoice");
        const QString gross = Nbsp("1 626,62");
        ExpectMessage("Do zapłaty: " + gross + " PLN\nWprowadzone brutto: " + gross + " PLN\nZarejestrować ?",
                      MsgButton::Yes);
        Click(invoice, "BtnOk");
    });
    Click(register_, "BtnAdd");
    Shot(register_, "purchase_register");

    EXPECT_THAT(ListCells(register_, "Numer/Symbol"), ElementsAre("F/17/25"));
    EXPECT_THAT(Rows("select Code,Brutto,PayPart,Cor from exinvoice"), ElementsAre("F/17/25|16266200|0|0"));
    EXPECT_THAT(Rows("select Netto,PayVat,BackVat,BookPos,Kind from exinvoicecontent order by Id"),
                ElementsAre("12345600|2839500|2839500|0|0", "1001000|80100|40100|2|5"));
    EXPECT_THAT(Rows("select Month,Year,Code,P10,P11,P13,P15,AgentId=%d from bookcontent", m_supplierId),
                ElementsAre("3|2025|F/17/25|12345600|0|1001000|0|1"));
}

TEST_F(PurchaseInvoices, AChangedSupplierIsTheLedgerEntrysContractorAndAnInvoiceDeletedMeanwhileIsNotWritten)
{
    InvoiceEx invoice = Stored();
    invoice.Id = OrThrow(InsertInvoiceEx(invoice));
    invoice = *GetInvoiceEx(invoice.Id);
    invoice.AgentId = AddAgent({.Supplier = true, .Code = "HUTA"});
    invoice.Lines[1].ToBe.Netto = 0;
    ASSERT_TRUE(UpdateInvoiceEx(invoice));
    EXPECT_THAT(Rows("select AgentId=%d,P10,P13 from bookcontent", invoice.AgentId), ElementsAre("1|12345600|0"));
    EXPECT_THAT(Rows("select count(*) from exinvoicecontent"), ElementsAre("1"));

    Execute("delete from exinvoice");
    EXPECT_EQ(UpdateInvoiceEx(invoice).error(), "Faktura została skasowana");
    EXPECT_THAT(Rows("select count(*) from exinvoicecontent where ExInvoiceId=%d", invoice.Id), ElementsAre("1"));
}

TEST_F(PurchaseInvoices, AnInvoiceThatAPaymentSettlesKeepsItsLedgerEntryWhenItsDeletionIsRefused)
{
    const TId id = OrThrow(InsertInvoiceEx(Stored()));
    Execute("insert into paymentcontent set Which=1, InvoiceId=%d, Value=10000", id);
    ExpectDialog("TAInvoiceEx", [](QWidget&) {}); // closed as it stands, which still has the list reload
    EXPECT_EQ(EditInvoiceEx(id), id);
    MenuOpeners[TMenuItem::InvoiceExDocs]();
    QWidget& register_ = ShownWindow("TAInvoiceExDocs");
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    ExpectMessage("Faktura ma powiązania z płatnościami");
    Click(register_, "BtnDelete");
    EXPECT_THAT(Rows("select count(*) from bookcontent where InvoiceId=%d", id), ElementsAre("1"));

    Execute("delete from paymentcontent");
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    Click(register_, "BtnDelete");
    EXPECT_THAT(Rows("select (select count(*) from bookcontent)+(select count(*) from exinvoice)"), ElementsAre("0"));
}

TEST_F(PurchaseInvoices, TheReceiptsOfASupplierChosenBeforeDropOutOfTheLinkedOnes)
{
    const TId receiptId = Receive(StockOf(TStockType::SUR), AddItem(), 2'000, 50'0000);
    Execute("update agent set S=1");
    OrThrow(InsertExInvoiceCode({.Code = "ZK"}));
    BindWarehouseEntries();
    ExpectDialog("TAInvoiceEx", [](QWidget& invoice) {
        ChooseEntry(invoice, "ESeller", "DOST");
        ExpectDialog("TADocPZ", [](QWidget&) {}); // a new receipt, given up
        TickRow(invoice, "PZ Utwórz nowy dokument", "EBase");
        EXPECT_EQ(TextOf(invoice, "EDocuments"), "0,00");
        TickRow(invoice, "PZ/", "EBase");
        EXPECT_EQ(TextOf(invoice, "EDocuments"), "100,00");
        ChooseEntry(invoice, "ESeller", "STAL");
        EXPECT_EQ(TextOf(invoice, "EDocuments"), "0,00");
        ChooseEntry(invoice, "ESeller", "DOST");
        EXPECT_EQ(TextOf(invoice, "EDocuments"), "0,00");

        TickRow(invoice, "PZ/", "EBase");
        Type(invoice, "ECode", "F/1");
        ExpectDialog("TAInvoiceExEdit", [](QWidget& line) {
            EXPECT_EQ(TextOf(line, "ENetto"), "100,00"); // what the receipt is worth and no line covers yet
            ChooseEntry(line, "EVat", "23%");
            ChooseEntry(line, "ECode", "ZK");
            Click(line, "BtnOk");
        });
        ExpectDialog("TAInvoiceExEdit", [](QWidget& line) { EXPECT_EQ(TextOf(line, "ENetto"), "0,00"); });
        Click(invoice, "BtnAdd");
        Click(invoice, "EBruttoBtn");
        ExpectMessage("Do zapłaty: 123,00 PLN\nWprowadzone brutto: 123,00 PLN\nZarejestrować ?", MsgButton::Yes);
        Click(invoice, "BtnOk");
    });
    ASSERT_TRUE(EditInvoiceEx(0));
    EXPECT_THAT(Rows("select DocumentId=%d from documentexinvoice", receiptId), ElementsAre("1"));
}

TEST_F(PurchaseInvoices, RegistrationWaitsForSoundDatesAndForAnInvoiceWithoutNegativeLines)
{
    OrThrow(InsertExInvoiceCode({.Code = "ZK"}));
    SetStateValue(StateKeys::BookDate, ToDay(2025, 2, 28));
    ExpectDialog("TAInvoiceEx", [](QWidget& invoice) {
        ChooseEntry(invoice, "ESeller", "STAL");
        Type(invoice, "ECode", "K/2");
        Choose(invoice, "ECor", "Korekta");
        ExpectDialog("TAInvoiceExEdit", [](QWidget& line) {
            TypeLine(line, "-10,00", "23%");
            EXPECT_EQ(TextOf(line, "EPayVat"), "-2,30");
            Type(line, "EProcent", "50");
            EXPECT_EQ(TextOf(line, "EBackVat"), "-1,15");
            Type(line, "EBackVat", "-3,00");
            EXPECT_FALSE(IsEnabled(line, "BtnOk"));
            Type(line, "EBackVat", "-1,15");
            Click(line, "BtnOk");
        });
        ExpectDialog("TAInvoiceExEdit", [](QWidget&) {});
        Click(invoice, "BtnAdd");
        EXPECT_TRUE(IsEnabled(invoice, "BtnOk"));
        Choose(invoice, "ECor", "Faktura");
        EXPECT_FALSE(IsValid(invoice, "GList"));
        EXPECT_FALSE(IsEnabled(invoice, "BtnOk"));
        Choose(invoice, "ECor", "Korekta");

        Type(invoice, "EIncDate", "2025-03-01"); // before the document: only a warning
        EXPECT_TRUE(IsEnabled(invoice, "BtnOk"));
        for (const auto& [field, day, valid] : {std::tuple{"EDocDate", "2025-04-10", "GDocDate"},
                                                {"EDocDate", "2025-02-20", "GVatDate"}, // a closed month
                                                {"EVatDate", "2025-02-19", "GVatDate"}}) {
            Type(invoice, field, day);
            EXPECT_FALSE(IsValid(invoice, valid)) << field << " " << day;
            EXPECT_FALSE(IsEnabled(invoice, "BtnOk"));
        }
        Type(invoice, "EVatDate", "2025-03-01");
        EXPECT_TRUE(IsEnabled(invoice, "BtnOk"));
    });
    EXPECT_FALSE(EditInvoiceEx(0));
}

// Only a correction may ask for a negative amount: a new invoice takes none from its first moment.
TEST_F(PurchaseInvoices, AnInvoiceTakesNoNegativeGrossOrPaidPartWhereACorrectionDoes)
{
    OrThrow(InsertExInvoiceCode({.Code = "ZK"}));
    ExpectDialog("TAInvoiceEx", [](QWidget& invoice) {
        ChooseEntry(invoice, "ESeller", "STAL");
        Type(invoice, "ECode", "F/9");
        ExpectDialog("TAInvoiceExEdit", [](QWidget& line) {
            TypeLine(line, "10,00", "23%");
            Click(line, "BtnOk");
        });
        ExpectDialog("TAInvoiceExEdit", [](QWidget&) {});
        Click(invoice, "BtnAdd");
        for (const auto& [kind, typed, gross, mismatch] :
             {std::tuple{"Faktura", "-5", "0,00", "-12,30"}, {"Korekta", "-5", "-5,00", "-17,30"}}) {
            Choose(invoice, "ECor", kind);
            Type(invoice, "EBrutto", typed);
            Type(invoice, "EPayPart", typed);
            Focus(invoice, "ECode");
            EXPECT_EQ(TextOf(invoice, "EPayPart"), gross) << kind;
            ExpectMessage(QString("Do zapłaty: %1 PLN\nWprowadzone brutto: 12,30 PLN\n\nNiezgodność: %2 PLN\n\n"
                                  "Zarejestrować ?")
                              .arg(gross, mismatch),
                          MsgButton::Cancel);
            Click(invoice, "BtnOk");
        }
    });
    EXPECT_FALSE(EditInvoiceEx(0));
    EXPECT_EQ(SelectValue("select count(*) from exinvoice"), 0);
}

// The lines' columns are laid out as the user left them, at the next invoice too.
TEST_F(PurchaseInvoices, TheLinesKeepTheColumnsAsTheyWereLeft)
{
    const TId id = OrThrow(InsertInvoiceEx(Stored()));
    ExpectDialog("TAInvoiceEx", [](QWidget& invoice) {
        Find<QTreeView>(invoice, "VList").setColumnWidth(6, 120);
        Press(invoice, Qt::Key_Escape);
    });
    EditInvoiceEx(id);
    ExpectDialog("TAInvoiceEx", [](QWidget& invoice) {
        EXPECT_EQ(Find<QTreeView>(invoice, "VList").columnWidth(6), 120);
        Press(invoice, Qt::Key_Escape);
    });
    EditInvoiceEx(0);
}

// The invoice's lines ask no right of their own: a bookkeeper who reaches the invoice from the ledger edits them too.
TEST_F(PurchaseInvoices, TheLinesAreEditedByWhoeverMayOpenTheInvoice)
{
    const TId id = OrThrow(InsertInvoiceEx(Stored()));
    LogInWith(TRight::LedgerEdit);
    ExpectDialog("TAInvoiceEx", [](QWidget& invoice) {
        FocusRow(invoice, "1 234,56");
        ExpectDialog("TAInvoiceExEdit", [](QWidget& line) {
            Type(line, "EInfo", "Blachy");
            Click(line, "BtnOk");
        });
        Press(invoice, Qt::Key_Space);
        const QString gross = Nbsp("1 626,62");
        ExpectMessage("Do zapłaty: " + gross + " PLN\nWprowadzone brutto: " + gross + " PLN\nZarejestrować ?",
                      MsgButton::Yes);
        Click(invoice, "BtnOk");
    });
    EditInvoiceEx(id);
    EXPECT_THAT(Rows("select Info from exinvoicecontent order by Id"), ElementsAre("Blachy", ""));
}

// An invoice with a supplier and a number but nothing on it is refused before it is confirmed, and by the writer too.
TEST_F(PurchaseInvoices, AnInvoiceWithNothingOnItIsRefused)
{
    ExpectDialog("TAInvoiceEx", [](QWidget& invoice) {
        ChooseEntry(invoice, "ESeller", "STAL");
        Type(invoice, "ECode", "F/0");
        ASSERT_TRUE(IsEnabled(invoice, "BtnOk"));
        ExpectMessage("Dokument nie zawiera żadnej pozycji");
        Click(invoice, "BtnOk");
    });
    EXPECT_FALSE(EditInvoiceEx(0));
    InvoiceEx empty = Stored();
    empty.Brutto = 0;
    empty.Lines[0].ToBe.Netto = empty.Lines[1].ToBe.Netto = 0;
    EXPECT_EQ(RefusalOf(InsertInvoiceEx(empty)), "Dokument nie zawiera żadnej pozycji");
    EXPECT_EQ(SelectValue("select count(*) from exinvoice"), 0);
}

TEST_F(PurchaseInvoices, ASymbolIsUniqueAndStaysWhileALineUsesIt)
{
    const TId id = OrThrow(InsertExInvoiceCode({.Code = "ZK"}));
    EXPECT_EQ(InsertExInvoiceCode({.Code = "ZK"}).error(), "Takie kod już istnieje");
    OrThrow(InsertInvoiceEx(Stored()));
    EXPECT_EQ(DeleteExInvoiceCode(id).error(), "Ten kod jest użyty");
    EXPECT_TRUE(DeleteExInvoiceCode(OrThrow(InsertExInvoiceCode({.Code = "ST"}))));
}

TEST_F(PurchaseInvoices, TheRegisterSortsOutWhatIsSettledAndFindsASupplierByItsTaxNumber)
{
    InvoiceEx invoice = Stored();
    const TId unpaid = OrThrow(InsertInvoiceEx(invoice));
    invoice.Code = "F/18/25";
    invoice.PayPart = invoice.Brutto;
    OrThrow(InsertInvoiceEx(invoice));
    invoice.Code = "F/19/25";
    invoice.PayPart = 0;
    invoice.AgentId = AddAgent({.Supplier = true, .Code = "HUTA", .NIP = "PL-ABC-17"});
    const TId paid = OrThrow(InsertInvoiceEx(invoice));
    Execute("insert into paymentcontent set Which=1, InvoiceId=%d, Value=%d", paid, invoice.Brutto);
    Execute("insert into paymentcontent set Which=1, InvoiceId=%d, Value=%d", unpaid, invoice.Brutto - 10'000);

    MenuOpeners[TMenuItem::InvoiceExDocs]();
    QWidget& register_ = ShownWindow("TAInvoiceExDocs");
    // By supplier: HUTA first.
    EXPECT_EQ(ListCells(register_, "Do rozliczenia"), (Lines{"0,00", "1,00", "0,00"}));
    Click(register_, "BtnFilterA");
    EXPECT_EQ(ListCells(register_, "Numer/Symbol"), (Lines{"F/19/25", "F/18/25"}));
    Click(register_, "BtnFilterC"); // one of the two stays ticked
    EXPECT_TRUE(IsChecked(register_, "BtnFilterA"));
    EXPECT_EQ(ListCells(register_, "Numer/Symbol"), (Lines{"F/17/25"}));

    Click(register_, "BtnFilterC");
    Choose(register_, "ESearchType", "Dostawcy");
    Type(register_, "ETxtSearch", "abc");
    FlushTimers();
    EXPECT_THAT(FocusedLine(register_), testing::HasSubstr("F/19/25"));
}

// Choosing what to search sorts by that field from the start, whichever way the list ran before.
TEST_F(PurchaseInvoices, ASearchKindSortsItsFieldAscendingOnTheSearchBackground)
{
    InvoiceEx invoice = Stored();
    invoice.Code = "F/02/25";
    OrThrow(InsertInvoiceEx(invoice));
    invoice.Code = "F/01/25";
    invoice.AgentId = AddAgent({.Supplier = true, .Code = "HUTA", .NIP = "PL-ABC-17"});
    OrThrow(InsertInvoiceEx(invoice));

    MenuOpeners[TMenuItem::InvoiceExDocs]();
    QWidget& register_ = ShownWindow("TAInvoiceExDocs");
    for (const char* edit : {"ESearchType", "ETxtSearch", "EIdxSearch"})
        EXPECT_EQ(FindWidget(register_, edit).palette().color(QPalette::Base), QColor(0xD4, 0xE6, 0xFF)) << edit;
    EXPECT_EQ(FindWidget(register_, "ESearchType").palette().color(QPalette::Button), QColor(0xD4, 0xE6, 0xFF));
    Choose(register_, "ESearchType", "Dostawcy");
    EXPECT_EQ(ListCells(register_, "Dostawca"), (Lines{"HUTA", "STAL"}));
    ClickTitle(register_, "Dostawca");
    EXPECT_EQ(ListCells(register_, "Dostawca"), (Lines{"STAL", "HUTA"}));
    Choose(register_, "ESearchType", "Numer/Symbol");
    EXPECT_EQ(ListCells(register_, "Numer/Symbol"), (Lines{"F/01/25", "F/02/25"}));
    ClickTitle(register_, "Numer/Symbol");
    Choose(register_, "ESearchType", "Dostawcy");
    EXPECT_EQ(ListCells(register_, "Dostawca"), (Lines{"HUTA", "STAL"}));

    Type(register_, "ETxtSearch", "nikt");
    FlushTimers();
    EXPECT_EQ(FindWidget(register_, "ETxtSearch").palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(AlignmentOf(register_, "Data dok."), "right");
}

TEST_F(PurchaseInvoices, AnOtherPurchaseGetsItsAccountAndOrderBackAfterAnotherKindButOnlyItKeepsThem)
{
    OrThrow(InsertExInvoiceCode({.Code = "ZK"}));
    Execute("insert into accountplan set Code='400', Kind=4, Name='Koszty zakupu'");
    const TId orderId = AddCommision({.Kind = TCommType::NonProduction});
    ExpectDialog("TAInvoiceExEdit", [](QWidget& line) {
        TypeLine(line, "10,00", "23%");
        Choose(line, "EKind", "Pozostałe");
        ChooseEntry(line, "EAccount", "400");
        ChooseEntry(line, "ECommision", EntriesOf(line, "ECommision").front());
        const QString order = TextOf(line, "ECommision");
        Choose(line, "EKind", "Środki trwałe");
        EXPECT_TRUE(IsChecked(line, "BtnHard"));
        EXPECT_FALSE(IsShown(line, "EAccount"));
        Choose(line, "EKind", "Pozostałe");
        EXPECT_FALSE(IsChecked(line, "BtnHard"));
        EXPECT_EQ(TextOf(line, "EAccount"), "400");
        EXPECT_EQ(TextOf(line, "ECommision"), order);
        Click(line, "BtnOk");
    });
    TInvoiceExList lines;
    ASSERT_TRUE(ExecuteInvoiceExEdit(lines, -1, 0, false));
    EXPECT_EQ(lines.front().ToBe.CommisionId, orderId);
    EXPECT_EQ(lines.front().ToBe.Kind, TPurchaseKind::Other);

    ExpectDialog("TAInvoiceExEdit", [](QWidget& line) {
        Choose(line, "EKind", "Towary");
        Click(line, "BtnOk");
    });
    ASSERT_TRUE(ExecuteInvoiceExEdit(lines, 0, 0, false));
    EXPECT_EQ(lines.front().ToBe.AccountId + lines.front().ToBe.CommisionId, 0);
    EXPECT_EQ(lines.front().ToBe.Kind, TPurchaseKind::Goods);
}

TEST_F(PurchaseInvoices, ANewInvoiceTakesAnExpenseEventWhereThereIsNoPurchaseEvent)
{
    Execute("update bookevent set Kind=2 where Code='ZAK'");
    ExpectDialog("TAInvoiceEx", [](QWidget& invoice) { EXPECT_EQ(TextOf(invoice, "EEvent"), "ZAK"); });
    EXPECT_FALSE(EditInvoiceEx(0));
}

TEST_F(PurchaseInvoices, AnInvoiceHandedOverFilledInMayBeRegisteredAsItStands)
{
    const TDay day = ToDay(2025, 3, 5);
    ExpectDialog("TAInvoiceEx", [](QWidget& invoice) {
        EXPECT_EQ(TextOf(invoice, "ESeller"), "STAL");
        EXPECT_EQ(TextOf(invoice, "EBrutto"), "100,00");
        EXPECT_EQ(TextOf(invoice, "EEvent"), "");
        EXPECT_TRUE(IsEnabled(invoice, "BtnOk"));
        // Nothing was typed yet: Esc drops the proposal without asking whether to save it.
        Press(invoice, Qt::Key_Escape);
    });
    EXPECT_FALSE(EditInvoiceExPreset({.SellerId = m_supplierId,
                                      .Number = "WNT/1",
                                      .Gross = 100'0000,
                                      .PayDate = day + 14,
                                      .IncDate = day,
                                      .VatDate = day,
                                      .DocDate = day,
                                      .ValutId = GetBaseValutId()}));
}

// The supplier's chooser takes an active supplier, or the invoice's own supplier though it is no longer active.
TEST_F(PurchaseInvoices, TheSupplierChooserTakesActiveSuppliersAndTheInvoicesOwn)
{
    AddAgent({.Supplier = true, .Code = "NOWA", .Name = "Nowa huta"});
    AddAgent({.Supplier = true, .Enabled = false, .Code = "STARA", .Name = "Stara huta"});
    AddAgent({.Receiver = true, .Code = "ODB", .Name = "Odbiorca"});
    ExpectDialog("TAInvoiceEx", [](QWidget& invoice) {
        ChooseEntry(invoice, "ESeller", "STAL");
        Execute("update agent set Enabled=0 where Code='STAL'");
        ExpectDialog("TAAgents", [](QWidget& picker) {
            EXPECT_TRUE(IsChecked(picker, "BtnS"));
            EXPECT_FALSE(IsChecked(picker, "BtnR"));
            Click(picker, "BtnR");
            Click(picker, "BtnInactive");
            ExpectTaken(picker, {{"STAL", true}, {"NOWA", true}, {"STARA", false}, {"ODB", false}});
            Press(picker, Qt::Key_Escape);
        });
        Click(invoice, "ESellerBtn");
    });
    EditInvoiceEx(0);
}
