#include "core/dates.h"
#include "core/session.h"
#include "data/admin/state.h"
#include "data/dictionaries/currencies.h"
#include "data/finance/payment_sources.h"
#include "data/finance/payments.h"
#include "data/finance/purchase_invoices.h"
#include "entries/finance.h"
#include "entries/menu.h"
#include "finance/bindings.h"
#include "finance/payments/settlement_line.h"
#include "support/master_data.h"
#include "support/ui/dialog_script.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"
#include "support/ui/rights.h"
#include "ui/edits/edit_button.h"
#include "ui/edits/panel_edit.h"

#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>

using testing::ElementsAre;

namespace {

class Payments : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindFinanceEntries();
        SetSystemDate(ToDay(2025, 3, 10));
        Stal = AddAgent({.Supplier = true, .Code = "STAL", .Name = "Huta Stal"});
        const TId event = Insert("insert into bookevent set Code='ZAK', Kind=1, Info='Zakup'");
        const TDay day = ToDay(2025, 3, 5);
        Invoice = OrThrow(InsertInvoiceEx({.AgentId = Stal,
                                           .Code = "F/17/25",
                                           .RegDate = day,
                                           .VatDate = day,
                                           .IncDate = day,
                                           .PayDate = day,
                                           .ValutId = GetBaseValutId(),
                                           .Brutto = 1'626'6200,
                                           .Lines = {{.ToBe = {.CodeId = OrThrow(InsertExInvoiceCode({.Code = "ZK"})),
                                                               .Netto = 1'322'4600,
                                                               .PayVat = 304'1600,
                                                               .BackVat = 304'1600,
                                                               .VatId = VatId("23%")}}},
                                           .BookEventId = event}));
        Kasa = OrThrow(InsertPaymentCode({.Code = "KASA",
                                          .Info = "Kasa główna",
                                          .Value = 2'000'0000,
                                          .Date = ToDay(2025, 3, 1),
                                          .Kind = TPaymentSourceKind::CashBox,
                                          .ValutId = GetBaseValutId()},
                                         {}, CurrentUserId));
    }

    // The header of an outflow from the cash box on 03-06.
    static void TypeOutflow(QWidget& payment, const QString& value)
    {
        ChooseEntry(payment, "ESource", "KASA");
        Type(payment, "ESrcDate", "2025-03-06");
        Type(payment, "EPayDate", "2025-03-06");
        Choose(payment, "EKind", "Wypływ");
        ChooseEntry(payment, "EAgent", "STAL");
        Type(payment, "EValue", value);
    }

    // 100,00 received in the cash box on 03-06.
    TId StoredInflow(TId agentId) const
    {
        return OrThrow(InsertPayment({.Kind = TPaymentKind::CashIn,
                                      .SrcDate = ToDay(2025, 3, 6),
                                      .PayDate = ToDay(2025, 3, 6),
                                      .CodeId = Kasa,
                                      .AgentId = agentId,
                                      .ValutId = GetBaseValutId(),
                                      .Value = 100'0000}));
    }

    TId Stal = 0;
    TId Invoice = 0;
    TId Kasa = 0;
};

// Figures are grouped by a no-break space.
QString Nbsp(QString text)
{
    return text.replace(' ', QChar(0x00A0));
}

bool IsReadOnly(const QWidget& window, const char* name)
{
    return window.findChild<QLineEdit*>(name)->isReadOnly();
}

} // namespace

TEST_F(Payments, AnOutflowFromTheCashBoxSettlesThePurchaseInvoiceAndPrintsItsVoucher)
{
    Printout voucher;
    ExpectDialog("TAPayment", [&](QWidget& payment) {
        TypeOutflow(payment, "1000,05");
        EXPECT_EQ(TextOf(payment, "CSource"), "Kasa główna");
        ExpectDialog("TAPaymentEdit", [](QWidget& line) {
            ChooseEntry(line, "EInvoice", "F/17/25");
            EXPECT_FALSE(IsEnabled(line, "BtnOk")) << "until the invoice's state is read";
            FlushTimers();
            EXPECT_EQ(TextOf(line, "EBrutto"), Nbsp("1 626,62"));
            EXPECT_EQ(TextOf(line, "ERemind"), Nbsp("1 626,62"));
            EXPECT_EQ(TextOf(line, "EValue"), Nbsp("1 000,05"));
            EXPECT_EQ(TextOf(line, "CInfo"), "");
            EXPECT_EQ(line.minimumSize(), line.maximumSize()) << "the dialog keeps its size";
            Shot(line, "settlement_line");
            Click(line, "BtnOk");
        });
        ExpectDialog("TAPaymentEdit", [](QWidget&) {}); // the next one is cancelled, which ends the adding
        Click(payment, "BtnAdd");
        EXPECT_EQ(ListLines(payment), (Lines{"F/17/25 |  | 1 000,05 | 626,57"}));
        EXPECT_EQ(TextOf(payment, "EPaySum"), Nbsp("1 000,05"));
        EXPECT_TRUE(IsReadOnly(payment, "EAgent")) << "a settled contractor stays";
        Shot(payment, "payment");
        ExpectMessage("Zarejestrować ?", MsgButton::Yes);
        voucher = CatchPrintout([&] { Click(payment, "BtnOk"); });
    });
    const std::optional<TId> id = EditPayment(0);
    ASSERT_TRUE(id);
    voucher.Shot("payment_voucher");
    EXPECT_TRUE(voucher.Reads({"KW/1/2025", "Dowód wypłaty", "Tytułem:", "jeden tysiąc PLN 5/100", "1 000,05 PLN"}));
    EXPECT_THAT(Rows("select Kind,Number,SrcDate,Value from payment"),
                ElementsAre(QString("1|1|%1|10000500").arg(ToDay(2025, 3, 6))));

    // The register shows what is left to settle, and the settled invoice may not be deleted.
    MenuOpeners[TMenuItem::InvoiceExDocs]();
    QWidget& register_ = ShownWindow("TAInvoiceExDocs");
    EXPECT_EQ(ListCells(register_, "Do rozliczenia"), (Lines{"626,57"}));
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    ExpectMessage("Faktura ma powiązania z płatnościami");
    Click(register_, "BtnDelete");
    EXPECT_THAT(Rows("select count(*) from bookcontent where InvoiceId=%d", Invoice), ElementsAre("1"));

    // Stored in a cash box, its list is closed; its history shows it.
    ExpectDialog("TAPayment", [](QWidget& payment) {
        EXPECT_FALSE(IsEnabled(payment, "BtnAdd"));
        EXPECT_FALSE(IsEnabled(payment, "BtnDelete"));
        EXPECT_TRUE(IsShown(payment, "BtnPrint"));
        EXPECT_TRUE(IsReadOnly(payment, "ESource"));
    });
    EXPECT_EQ(EditPayment(*id), id) << "a stored payment closed as it stands has the list reload";
    ExpectDialog("TAPaymentHistory", [](QWidget& history) {
        EXPECT_EQ(ListLines(history), (Lines{"KASA | 2025-03-06 | 2025-03-06 | Wypływ | 1 000,05"}));
        EXPECT_EQ(TextOf(history, "ESum"), Nbsp("1 000,05"));
        EXPECT_EQ(TextOf(history, "CUnit"), "PLN");
        Shot(history, "payment_history");
    });
    ExecutePaymentHistory("F/17/25", "PLN", "Złoty polski", TSettledInvoice::Purchase, Invoice);
}

TEST_F(Payments, ASettledSumAboveTheValueOrAnUnbalancedOffsetBarsRegistration)
{
    ExpectDialog("TAPayment", [](QWidget& payment) {
        TypeOutflow(payment, "100,00");
        ExpectDialog("TAPaymentEdit", [](QWidget& line) {
            ChooseEntry(line, "EInvoice", "F/17/25");
            FlushTimers();
            EXPECT_EQ(TextOf(line, "EValue"), "100,00");
            Type(line, "EValue", "1626,63");
            EXPECT_FALSE(IsValid(line, "GValue")) << "more than is due";
            Type(line, "EValue", "200,00");
            Click(line, "BtnOk");
        });
        // Cancelling ends the adding without a question, also once an invoice and its amount are proposed.
        ExpectDialog("TAPaymentEdit", [](QWidget& line) {
            ChooseEntry(line, "EInvoice", "F/17/25");
            FlushTimers();
            Click(line, "BtnCancel");
            EXPECT_FALSE(line.isVisible());
        });
        Click(payment, "BtnAdd");
        EXPECT_EQ(ListLines(payment), (Lines{"F/17/25 |  | 200,00 | 1 426,62"}));
        EXPECT_FALSE(IsValid(payment, "GPaySum"));
        EXPECT_FALSE(IsEnabled(payment, "BtnOk"));
        Type(payment, "EValue", "200,00");
        EXPECT_TRUE(IsEnabled(payment, "BtnOk"));
        Type(payment, "EPayDate", "2025-03-07");
        EXPECT_FALSE(IsValid(payment, "GPayDate")) << "after its document's date";
        Type(payment, "EPayDate", "2025-03-06");
        // Deleting the line brings the settled sum back to nothing.
        Click(payment, "BtnDelete");
        EXPECT_EQ(TextOf(payment, "EPaySum"), "0,00");
        // An offset is worth nothing: its sales must balance its purchases.
        Choose(payment, "EKind", "Kompensata");
        EXPECT_EQ(TextOf(payment, "EValue"), "0,00");
        EXPECT_TRUE(IsReadOnly(payment, "EValue"));
        EXPECT_TRUE(IsValid(payment, "GPaySum"));
    });
    EXPECT_FALSE(EditPayment(0));
    EXPECT_THAT(Rows("select count(*) from payment"), ElementsAre("0"));
}

TEST_F(Payments, ALineIsDueWhatItsInvoiceLacksWithTheOtherLinesOfThePaymentAsEdited)
{
    OrThrow(
        InsertPaymentCode({.Code = "BANK", .Info = "Rachunek", .Kind = TPaymentSourceKind::Bank}, {}, CurrentUserId));
    ExpectDialog("TAPayment", [](QWidget& payment) {
        TypeOutflow(payment, "2000,00");
        ChooseEntry(payment, "ESource", "BANK");
        ExpectDialog("TAPaymentEdit", [](QWidget& line) {
            // An outflow's line starts on the purchase register, checked among the two radio items.
            const QList<QAction*> registers = Find<TPanelEdit>(line, "EInvoice").Button()->menu()->actions();
            ASSERT_EQ(registers.size(), 2);
            EXPECT_TRUE(registers[0]->isCheckable() && !registers[0]->isChecked());
            EXPECT_TRUE(registers[1]->isChecked());
            ChooseEntry(line, "EInvoice", "F/17/25");
            FlushTimers();
            Type(line, "EValue", "1000,00");
            Click(line, "BtnOk");
        });
        ExpectDialog("TAPaymentEdit", [](QWidget& line) {
            ChooseEntry(line, "EInvoice", "F/17/25");
            FlushTimers();
            EXPECT_EQ(TextOf(line, "ERemind"), "626,62") << "the first line is taken off";
            EXPECT_EQ(TextOf(line, "EValue"), "626,62");
            Click(line, "BtnOk");
        });
        ExpectDialog("TAPaymentEdit", [](QWidget&) {});
        Click(payment, "BtnAdd");
        ExpectMessage("Zarejestrować ?", MsgButton::Yes);
        Click(payment, "BtnOk");
    });
    const std::optional<TId> id = EditPayment(0);
    ASSERT_TRUE(id);

    ExpectDialog("TAPayment", [](QWidget& payment) {
        EXPECT_EQ(ListLines(payment), (Lines{"F/17/25 |  | 1 000,00 | 0,00", "F/17/25 |  | 626,62 | 0,00"}));
        ExpectDialog("TAPaymentEdit", [](QWidget& line) {
            // Nothing is due by the database; the line's own 1 000,00 is given back.
            EXPECT_EQ(TextOf(line, "ERemind"), Nbsp("1 000,00"));
            EXPECT_TRUE(IsReadOnly(line, "EInvoice"));
            Type(line, "EValue", "1000,01");
            EXPECT_FALSE(IsValid(line, "GValue"));
            Type(line, "EValue", "900,00");
            Click(line, "BtnOk");
        });
        Click(payment, "BtnEdit");
        // What stays due is no order of the lines.
        ClickTitle(payment, "Pozostało");
        EXPECT_EQ(ListLines(payment), (Lines{"F/17/25 |  | 900,00 | 100,00", "F/17/25 |  | 626,62 | 0,00"}));
        ExpectMessage("Zarejestrować ?", MsgButton::Yes);
        Click(payment, "BtnOk");
    });
    EXPECT_EQ(EditPayment(*id), id);
    EXPECT_THAT(Rows("select Value from paymentcontent order by Id"), ElementsAre("9000000", "6266200"));
}

TEST_F(Payments, ChoosingTheOperationOffersTheContractorsAddedMeanwhile)
{
    ExpectDialog("TAPayment", [](QWidget& payment) {
        ChooseEntry(payment, "EAgent", "STAL");
        AddAgent("LAS", "Tartak Las");
        EXPECT_FALSE(EntriesOf(payment, "EAgent").contains("LAS")) << "the list is read once";
        Choose(payment, "EKind", "Wypływ");
        ChooseEntry(payment, "EAgent", "LAS");
        EXPECT_TRUE(IsValid(payment, "GAgent"));
    });
    EXPECT_FALSE(EditPayment(0));
}

TEST_F(Payments, AnInvoiceFoundAnywhereGivesThePaymentItsContractorAndItsDueUnlessItsCurrencyIsNotTheSources)
{
    const TId euro = AddValut("EUR");
    InvoiceToSettle found{.AgentId = Stal, .ValutId = euro, .InvoiceId = Invoice, .Which = TSettledInvoice::Purchase};
    PickInvoiceToSettle = [&](TDay, TPaymentKind kind, TId, TId) {
        EXPECT_EQ(kind, TPaymentKind::CashOut);
        return std::optional(found);
    };
    const auto unbind = qScopeGuard([] { PickInvoiceToSettle = nullptr; });
    ExpectDialog("TAPayment", [&](QWidget& payment) {
        ChooseEntry(payment, "ESource", "KASA");
        Type(payment, "ESrcDate", "2025-03-06");
        Type(payment, "EPayDate", "2025-03-06");
        Choose(payment, "EKind", "Wypływ");
        ExpectMessage("Dokument jest w innej walucie niż źródło płatności");
        Click(payment, "BtnSearch");
        EXPECT_EQ(TextOf(payment, "EAgent"), "");

        found.ValutId = GetBaseValutId();
        ExpectDialog("TAPaymentEdit", [](QWidget& line) {
            FlushTimers();
            EXPECT_EQ(TextOf(line, "EInvoice"), "F/17/25");
            EXPECT_EQ(TextOf(line, "EValue"), Nbsp("1 626,62"));
            Click(line, "BtnOk");
        });
        ExpectDialog("TAPaymentEdit", [](QWidget&) {});
        Click(payment, "BtnSearch");
        EXPECT_EQ(TextOf(payment, "EAgent"), "STAL");
        EXPECT_EQ(TextOf(payment, "EValue"), Nbsp("1 626,62"));
        EXPECT_TRUE(IsEnabled(payment, "BtnOk"));
    });
    EXPECT_FALSE(EditPayment(0));
}

TEST_F(Payments, APaymentOfASourceNotGrantedOrLockedByACashReportKeepsWhatItMayNotChange)
{
    const TId id = StoredInflow(Stal);
    LogInWith({TRight::SettlementsRegistration});
    ExpectDialog("TAPayment", [](QWidget& payment) {
        Type(payment, "EInfo", "zmiana");
        ExpectRightsRefusal();
        Click(payment, "BtnOk");
    });
    EXPECT_EQ(EditPayment(id), id);
    EXPECT_THAT(Rows("select Info from payment"), ElementsAre(""));

    Execute("update payment set CashBoxRptId=1 where Id=%d", id);
    ExpectDialog("TAPayment", [](QWidget& payment) {
        for (const char* edit : {"ESrcDate", "EPayDate", "EAgent", "EValue", "ESource"})
            EXPECT_TRUE(IsReadOnly(payment, edit)) << edit;
        EXPECT_FALSE(IsShown(payment, "BtnSearch"));
        EXPECT_TRUE(IsShown(payment, "BtnPrint")) << "a cash box's voucher";
    });
    EditPayment(id);
}

TEST_F(Payments, ADateThatACashReportCoversIsRefusedAndTheWindowKeepsItsData)
{
    Execute("insert into cashboxrpt set CodeId=%d, Number=1, BegDate=%d, EndDate=%d", Kasa, ToDay(2025, 3, 1),
            ToDay(2025, 3, 9));
    ExpectDialog("TAPayment", [](QWidget& payment) {
        TypeOutflow(payment, "10,00");
        ExpectMessage("Zarejestrować ?", MsgButton::Yes);
        ExpectMessage("Istnieje raport kasowy obejmujący podaną datę");
        Click(payment, "BtnOk");
        EXPECT_EQ(TextOf(payment, "EValue"), "10,00");
        EXPECT_TRUE(IsEnabled(payment, "BtnOk"));
    });
    EXPECT_FALSE(EditPayment(0));
    EXPECT_THAT(Rows("select count(*) from payment"), ElementsAre("0"));
}

// What the window was filled with is looked at again when it registers: a cash report given meanwhile, or a
// currency, contractor or source gone, is refused in words, the window keeps its data, and it registers once all is
// back.
TEST_F(Payments, WhatChangedSinceTheWindowWasFilledIsRefusedAndTheWindowKeepsItsData)
{
    const TId base = GetBaseValutId();
    const struct {
        const char* Message;
        QString Meanwhile;
        QString Back;
    } changes[] = {
        {"Istnieje raport kasowy obejmujący podaną datę",
         QString("insert into cashboxrpt set CodeId=%1, Number=1, BegDate=%2, EndDate=%3")
             .arg(Kasa)
             .arg(ToDay(2025, 3, 1))
             .arg(ToDay(2025, 3, 6)),
         "delete from cashboxrpt"},
        {"Podana valuta nie istnieje", QString("update valut set Id=Id+1000 where Id=%1").arg(base),
         QString("update valut set Id=%1 where Id=%2").arg(base).arg(base + 1000)},
        {"Podany kontrahent nie istnieje", QString("update agent set Id=Id+1000 where Id=%1").arg(Stal),
         QString("update agent set Id=%1 where Id=%2").arg(Stal).arg(Stal + 1000)},
        {"Podane źródło nie istnieje", QString("update paymentcode set Id=Id+1000 where Id=%1").arg(Kasa),
         QString("update paymentcode set Id=%1 where Id=%2").arg(Kasa).arg(Kasa + 1000)},
    };
    ExpectDialog("TAPayment", [&](QWidget& payment) {
        TypeOutflow(payment, "10,00");
        for (const auto& change : changes) {
            SCOPED_TRACE(change.Message);
            Execute("%s", Sql::Trusted(change.Meanwhile));
            ExpectMessage("Zarejestrować ?", MsgButton::Yes);
            ExpectMessage(change.Message);
            Click(payment, "BtnOk");
            Execute("%s", Sql::Trusted(change.Back));
            EXPECT_EQ(TextOf(payment, "EValue"), "10,00");
            EXPECT_EQ(TextOf(payment, "EAgent"), "STAL");
            EXPECT_THAT(Rows("select count(*) from payment"), ElementsAre("0"));
        }
        ExpectMessage("Zarejestrować ?", MsgButton::Yes);
        CatchPrintout([&] { Click(payment, "BtnOk"); });
    });
    EXPECT_TRUE(EditPayment(0));
    EXPECT_THAT(Rows("select AgentId,CodeId,ValutId,Value from payment"),
                ElementsAre(QString("%1|%2|%3|100000").arg(Stal).arg(Kasa).arg(base)));
}

// A contractor who is neither supplier nor buyer any more is not offered, but a payment that names him shows him, in
// his place among the others.
TEST_F(Payments, AStoredPaymentShowsItsContractorWhomTheLookUpLeavesOut)
{
    AddAgent({.Supplier = true, .Code = "ALFA", .Name = "Alfa"});
    const TId retired = AddAgent({.Supplier = false, .Receiver = false, .Code = "MEBLE", .Name = "Dawny dostawca"});
    const TId id = StoredInflow(retired);
    ExpectDialog("TAPayment", [](QWidget& payment) {
        EXPECT_EQ(TextOf(payment, "EAgent"), "MEBLE");
        EXPECT_THAT(EntriesOf(payment, "EAgent"), ElementsAre("ALFA", "MEBLE", "STAL")) << "added in its place";
        EXPECT_TRUE(IsValid(payment, "EAgent"));
        Type(payment, "EInfo", "dopłata");
        ExpectMessage("Zarejestrować ?", MsgButton::Yes);
        CatchPrintout([&] { Click(payment, "BtnOk"); });
    });
    EXPECT_EQ(EditPayment(id), id);
    EXPECT_THAT(Rows("select AgentId,Info from payment"), ElementsAre(QString("%1|dopłata").arg(retired)));
}

// In a foreign currency the line offers the buyer's export invoices in it, with their own figures: 1 at 100,00 PLN
// at 4,0000 PLN/EUR is 25,00 EUR; his domestic invoice is not among them. The caption "Pozostało" takes a click, as
// its hand cursor shows.
TEST_F(Payments, AForeignCurrencyLineOffersTheExportInvoicesInIt)
{
    const TId euro = AddValut("EUR");
    const TId buyer = AddAgent({.Receiver = true, .Domestic = false, .Code = "MUELLER", .Name = "Müller GmbH"});
    const TDay day = ToDay(2025, 3, 5);
    const TId exported = Insert("insert into invoice set InvoiceType=%d, AgentId=%d, Number=1, Code='', RegDate=%d,"
                                " PayDate=%d",
                                TInvoiceType::FE, buyer, day, day + 14);
    Execute("insert into invoicecontent set InvoiceId=%d, VatId=%d, Count=1000, Price=1000000, Brutto=1000000",
            exported, VatId("0%"));
    Execute("insert into invoicevalut set InvoiceId=%d, Reprice=4000000, Valut='EUR'", exported);
    const TId domestic = Insert("insert into invoice set InvoiceType=%d, AgentId=%d, Number=2, Code='', RegDate=%d,"
                                " PayDate=%d",
                                TInvoiceType::FV, buyer, day, day + 14);
    Execute("insert into invoicecontent set InvoiceId=%d, VatId=%d, Count=1000, Price=1000000, Brutto=1230000",
            domestic, VatId("23%"));

    ExpectDialog("TAPaymentEdit", [](QWidget& line) {
        const QLabel* caption = nullptr;
        for (const QLabel* label : line.findChildren<QLabel*>())
            if (label->text() == "Pozostało")
                caption = label;
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(EntriesOf(line, "EInvoice").size(), 1);
        ExpectDialog("TAInvoicePayment", [](QWidget& chooser) {
            EXPECT_EQ(ListLines(chooser), (Lines{"FE/00001/2025 | 25,00 | 25,00 | 2025-03-19 | "}));
            EXPECT_EQ(TextOf(chooser, "EValut"), "EUR");
            Shot(chooser, "unsettled_export_invoices");
            Press(chooser, Qt::Key_Return);
        });
        Click(line, "EInvoiceBtn");
        FlushTimers();
        EXPECT_EQ(TextOf(line, "EBrutto"), "25,00");
        EXPECT_EQ(TextOf(line, "ERemind"), "25,00");
        QTest::mouseClick(const_cast<QLabel*>(caption), Qt::LeftButton);
        EXPECT_EQ(TextOf(line, "EValue"), "25,00");
        Click(line, "BtnOk");
    });
    TPaymentList lines;
    EXPECT_TRUE(ExecutePaymentEdit(
        lines, -1, {.AgentId = buyer, .ValutId = euro, .Mode = {.Register = TSettledInvoice::Sales}, .Remainder = 0}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].ToBe.InvoiceId, exported);
}
