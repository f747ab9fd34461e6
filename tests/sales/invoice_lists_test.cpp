#include "invoice_test.h"

#include "core/definitions/colors.h"
#include "data/admin/state.h"
#include "data/sales/invoice_writes.h"
#include "entries/menu.h"
#include "entries/sales.h"
#include "sales/printouts/invoice_printouts.h"
#include "support/ledger.h"
#include "support/orders.h"
#include "ui/settings.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class InvoiceLists : public InvoiceTest {
protected:
    static QWidget& OpenList(TMenuItem item, const QString& name)
    {
        MenuOpeners[item]();
        return ShownWindow(name);
    }

    static void Cancel(QWidget& list, const QString& password, const QString& refusal = {})
    {
        ExpectDialog("TAInvoiceCancel", [&](QWidget& dialog) {
            Type(dialog, "EPasswd", password);
            Shot(dialog, "invoice_cancel");
            if (!refusal.isEmpty())
                ExpectMessage(refusal);
            Click(dialog, "BtnOk");
        });
        Click(list, "BtnDelete");
    }
};

} // namespace

TEST_F(InvoiceLists, ShowTheYearAndCancelOnlyWhatMayBeCancelled)
{
    const TId issue = DeliverBoth();
    const TId corrected = Registered(InvoiceFor(Alfa, {issue}));
    for (int more = 0; more < 2; ++more)
        Registered(InvoiceFor(Alfa, {DeliverGoods(Alfa, {{A, 1'000, 100'000}})}));
    Correct(issue, {Against(issue, 0, -2'000)});
    Registered(CorrectionOf(corrected));

    QWidget& list = OpenList(TMenuItem::InvoiceLocalDocs, "TAInvoiceLocalDocs");
    EXPECT_THAT(ListCells(list, "Dok."), ElementsAre("FV", "FV", "FV", "FVK"));
    EXPECT_THAT(ListCells(list, "Wartość"), ElementsAre("154,37", "12,30", "12,30", "-28,68"));
    Cancel(list, "tajne1", "Faktury po korektach nie da się anulować");

    Type(list, "ETxtSearch", "7");
    FlushTimers();
    EXPECT_EQ(Find(list, "ETxtSearch").palette().color(QPalette::Text), QColor(255, 0, 0)) << "a number not there";
    Type(list, "ETxtSearch", "2");
    FlushTimers();
    EXPECT_THAT(FocusedLine(list), testing::HasSubstr("00002"));
    EXPECT_EQ(Find(list, "ETxtSearch").palette().color(QPalette::Text), list.palette().color(QPalette::Text));
    Cancel(list, "inne", "Niepoprawne hasło");
    Cancel(list, "tajne1");
    EXPECT_THAT(FocusedLine(list), testing::HasSubstr("| 0,00 |"));
    EXPECT_FALSE(IsEnabled(list, "BtnCorect"));
    FlushTimers();
    Shot(list, "invoice_list");

    FocusRow(list, "FVK");
    EXPECT_TRUE(CatchPrintout([&] { Press(list, Qt::Key_F9); }).Reads({"FVK/00001/2026"}));
    ExpectDialog("TAInvoiceLocalQ", [](QWidget&) {});
    Click(list, "BtnView");

    Type(list, "EYearFilter", "2025");
    FlushTimers();
    EXPECT_THAT(ListLines(list), IsEmpty());
}

// The buyers and the currencies are read apart from the invoices: each row gets its own, and a correction the buyer
// of its invoice, whatever the correction itself names.
TEST_F(InvoiceLists, EveryInvoiceShowsItsBuyerAndCurrencyAndACorrectionTheBuyerOfItsInvoice)
{
    const TId beta = AddAgent("BETA", "Beta sp.j.");
    const TId issue = DeliverGoods(beta, {{A, 2'000, 100'000}});
    const TId invoice = Registered(InvoiceFor(beta, {issue}));
    Registered(InvoiceFor(Alfa, {DeliverGoods(Alfa, {{A, 1'000, 100'000}})}, TInvoiceType::FV,
                          InvoiceValut{4'000'000, "EUR"}));
    Correct(issue, {Against(issue, 0, -1'000)});
    const TId correction = Registered(CorrectionOf(invoice));
    Execute("update invoice set AgentId=%d where Id=%d", Alfa, correction);

    QWidget& list = OpenList(TMenuItem::InvoiceLocalDocs, "TAInvoiceLocalDocs");
    EXPECT_THAT(ListCells(list, "Nabywca"), ElementsAre("BETA (Beta sp.j.)", "ALFA (Alfa S.A.)", "BETA (Beta sp.j.)"));
    EXPECT_THAT(ListCells(list, "Waluta"), ElementsAre("PLN", "EUR", "PLN"));
}

// The list keeps no discount setting of its own: a correction shows its discount when the intra-EU form is chosen.
TEST_F(InvoiceLists, TheExportListPrintsACorrectionsDiscountWithTheIntraEuForm)
{
    const TId issue = DeliverGoods(Alfa, {{A, 2'000, 100'000, 50}});
    const TId invoice = Registered(InvoiceFor(Alfa, {issue}, TInvoiceType::FE, InvoiceValut{4'000'000, "EUR"}));
    Correct(issue, {Against(issue, 0, -1'000)});
    Registered(CorrectionOf(invoice));
    Settings("Invoices").Set("PrintDiscount", 1);

    QWidget& list = OpenList(TMenuItem::InvoiceExportDocs, "TAInvoiceExportDocs");
    FocusRow(list, "FEK");
    for (const auto& [form, showsDiscount] :
         {std::pair{"&Eksportowa", false}, {"W&ewnątrzunijna", true}, {"&Wewnętrzna", false}}) {
        ChooseMenu(list, form);
        const QString text = CatchPrintout([&] { Press(list, Qt::Key_F9); }).Text();
        EXPECT_TRUE(text.contains("korygująca/Corrective invoice FEK/00001/2026")) << form;
        EXPECT_EQ(text.contains("Ra bat"), showsDiscount) << form;
    }
}

TEST_F(InvoiceLists, OnlyAnUnsettledAdvanceMayBeCorrected)
{
    NewInvoice invoice = InvoiceFor(Alfa, {DeliverBoth()});
    invoice.AttachedIds = {Registered(AdvanceFor(Alfa, 100'000))};
    Registered(invoice);
    Registered(AdvanceFor(Alfa, 200'000));

    QWidget& list = OpenList(TMenuItem::InvoicePrepaidDocs, "TAInvoicePrepaidDocs");
    EXPECT_EQ(list.minimumSize(), QSize(585, 340));
    const auto leftOf = [&](const QString& name) { return FindWidget(list, name).mapTo(&list, QPoint()).x(); };
    EXPECT_LT(leftOf("ESearchType"), leftOf("ETxtSearch"));
    EXPECT_LT(leftOf("ETxtSearch"), leftOf("EYearFilter")) << "the year comes after the search";
    EXPECT_THAT(ListCells(list, "Nie rozliczone"), ElementsAre("", "*"));
    EXPECT_FALSE(IsEnabled(list, "BtnCorect"));
    FocusRow(list, "00002");
    EXPECT_TRUE(IsEnabled(list, "BtnCorect"));
    FlushTimers();
    Shot(list, "prepaid_list");
}

TEST_F(InvoiceLists, ACancelledInvoiceIsRedUpToItsDateOfIssueInEveryYearList)
{
    struct YearList {
        TInvoiceType Type;
        TMenuItem Item;
        const char* Name;
    };
    for (const YearList& kind : {YearList{TInvoiceType::FV, TMenuItem::InvoiceLocalDocs, "TAInvoiceLocalDocs"},
                                 {TInvoiceType::FE, TMenuItem::InvoiceExportDocs, "TAInvoiceExportDocs"},
                                 {TInvoiceType::FZ, TMenuItem::InvoicePrepaidDocs, "TAInvoicePrepaidDocs"},
                                 {TInvoiceType::PA, TMenuItem::InvoiceReceiptDocs, "TAInvoiceReceiptDocs"}}) {
        SCOPED_TRACE(kind.Name);
        const TId cancelled = Registered(AdvanceFor(Alfa, 100'000, kind.Type));
        Registered(AdvanceFor(Alfa, 200'000, kind.Type));
        OrThrow(CancelInvoice(cancelled));

        QWidget& list = OpenList(kind.Item, kind.Name);
        EXPECT_THAT(ListCells(list, "Wartość"), ElementsAre("0,00", "20,00"));
        FocusRow(list, "00002");
        Shot(list, QString(kind.Name) + "_cancelled");
        for (int column = 0; column < int(ListTitles(list).size()); ++column) {
            const QColor red = column < 4 ? QColor(0xFF, 0x00, 0x00) : QColor();
            EXPECT_EQ(RowStyle(list, "00001", column).Color, red) << "column " << column;
            EXPECT_EQ(RowStyle(list, "00002", column).Color, QColor()) << "column " << column;
        }
    }
}

TEST_F(InvoiceLists, TheHistoryShowsACorrectionAsItsDifference)
{
    const TId issue = DeliverBoth();
    const TId invoice = Registered(InvoiceFor(Alfa, {issue}));
    Correct(issue, {Against(issue, 0, -2'000)});
    Registered(CorrectionOf(invoice));
    ExpectDialog("TAInvoiceHistory", [](QWidget& window) {
        EXPECT_EQ(FocusedName(window), "VList");
        EXPECT_THAT(ListCells(window, "Wartość"), ElementsAre("81,62", "49,98", "-23,32"));
        Shot(window, "sales_history");
        ExpectDialog("TAInvoiceLocal", [](QWidget&) {});
        Click(window, "BtnView");
    });
    ExecuteInvoiceHistory(Alfa);
}

TEST_F(InvoiceLists, TheHistoryFromTheMenuAsksForTheItemFirst)
{
    QWidget& history = OpenList(TMenuItem::InvoiceHistory, "TAInvoiceHistory");
    EXPECT_EQ(FocusedName(history), "EItem");
}

TEST_F(InvoiceLists, ALongInvoiceInACurrencyPrintsBothOfItsForms)
{
    std::vector<TestSale> sales;
    for (int line = 0; line < 60; ++line)
        sales.push_back({AddItem({.Kind = TIndexKind::Goods}), 3'000, 100'100, 55});
    NewInvoice invoice =
        InvoiceFor(Alfa, {DeliverGoods(Alfa, sales)}, TInvoiceType::FV, InvoiceValut{4'000'000, "EUR"});
    invoice.Texts = {{InvoiceTexts::RateTable, "47/A/NBP"}, {InvoiceTexts::RateDate, "46090"}};
    const TId id = Registered(invoice);

    // 10,01 is 2,50 EUR, and 2,36 after the discount; at home it is 9,46.
    const Printout printout = CatchPrintout([&] { PrintDocInvoiceLocal(id); });
    printout.Shot("long_invoice");
    EXPECT_TRUE(printout.Reads({"2,36 7,08 23% 1,63 8,71", "Dalej ...", "Kontynuacja \"FV/00001/2026\" ...",
                                "522,60 EUR", "kurs przeliczeniowy z dnia 2026-03-09, 1 EUR = 4 PLN",
                                "9,46 28,38 23% 6,53 34,91", "2 094,60 PLN", "Ostatnia"}));
}

TEST_F(InvoiceLists, AnInvoicePrintsItsPartiesAndWhatIsToBePaidInTheFirmsColours)
{
    // Stored as 0xBBGGRR: red for the parties, blue for the payment and the totals.
    SetStateValue({StateGroups::PrintColours, int(TPrintColor::Formal)}, 0x0000FF);
    SetStateValue({StateGroups::PrintColours, int(TPrintColor::Payment)}, 0xFF0000);
    const TId id = Registered(InvoiceFor(Alfa, {DeliverBoth()}));

    const Printout printout = CatchPrintout([&] { PrintDocInvoiceLocal(id); });
    printout.Shot("invoice_colours");
    for (const QString party :
         {"Sprzedawca:", "Stolarnia Dąb sp. z o.o.", "Nabywca:", "Alfa S.A.", "ul. Prosta 12", "NIP: 5260001246"})
        EXPECT_EQ(printout.ColorOf(party), 0xFF0000u) << party.toStdString();
    for (const QString payment : {"Razem:", "W tym:", "Ogółem do zapłaty:", "Słownie:"})
        EXPECT_EQ(printout.ColorOf(payment), 0x0000FFu) << payment.toStdString();
    EXPECT_EQ(printout.ColorOf("Zawias meblowy"), 0u);
}

// Another workstation cancels the invoice after its lines are read and before its documents: it is printed as it
// was, with the issue that it was made out for, never its lines without their documents.
TEST_F(InvoiceLists, AnInvoiceCancelledWhileItPrintsIsPrintedWithItsDocuments)
{
    const TId id = Registered(InvoiceFor(Alfa, {DeliverGoods(Alfa, {{A, 1'000, 100'000}})}));
    WriteBefore("from documentinvoice where InvoiceId=", [&] { OrThrow(CancelInvoice(id)); });
    const Printout printout = CatchPrintout([&] { PrintDocInvoiceLocal(id); });
    EndWrites();
    EXPECT_TRUE(printout.Reads({"FV/00001/2026", "WZ/00001/HAN 2026-03-10", "Ogółem do zapłaty:"}))
        << printout.Text().toStdString();
    EXPECT_FALSE(Exists("select InvoiceId from documentinvoice where InvoiceId=%d", id));
}

// The customer's own symbol of the order, not the contractor's code, follows the order's number; an order without one
// shows its number alone.
TEST_F(InvoiceLists, AnInvoiceNamesTheOrderOfEachDocumentByTheCustomersOwnSymbol)
{
    const TId withSymbol = DeliverGoods(Alfa, {{A, 1'000, 100'000}});
    const TId withoutSymbol = DeliverGoods(Alfa, {{B, 1'000, 100'000}});
    const TId order = AddOrder(Alfa, {});
    Execute("update ordercard set AgentCode='ZK-7' where Id=%d", order);
    Execute("insert into documentorder set DocumentId=%d, OrderId=%d", withSymbol, order);
    Execute("insert into documentorder set DocumentId=%d, OrderId=%d", withoutSymbol, AddOrder(Alfa, {}));
    const TId id = Registered(InvoiceFor(Alfa, {withSymbol, withoutSymbol}));

    const Printout printout = CatchPrintout([&] { PrintDocInvoiceLocal(id); });
    printout.Shot("invoice_orders");
    EXPECT_TRUE(
        printout.Reads({"WZ/00001/HAN 2026-03-10 {000001-ZAM", "» ZK-7}", "WZ/00002/HAN 2026-03-10 {000002-ZAM}"}));
    EXPECT_FALSE(printout.Text().contains("ALFA}"));
}

// An export correction takes the discount off the base price, rounds it to the grosz and only then converts it; its
// footer, as the domestic correction's, numbers the page and says nothing of more pages.
TEST_F(InvoiceLists, AnExportCorrectionConvertsTheDiscountedBasePriceAndEndsItsPagesWithTheNumberAlone)
{
    const TId issue = DeliverGoods(Alfa, {{B, 3'000, 100'700, 50}});
    const TId invoice = Registered(InvoiceFor(Alfa, {issue}, TInvoiceType::FE, InvoiceValut{4'000'000, "EUR"}));
    Correct(issue, {Against(issue, 0, -1'000)});
    const TId correction = Registered(CorrectionOf(invoice));

    // 10.07 less 5 % is 9.57 zł, 2.39 EUR at 4.
    const Printout printout = CatchPrintout([&] { PrintDocInvoiceExportQ(correction, false); });
    printout.Shot("export_correction_texts");
    EXPECT_TRUE(printout.Reads({"Było / Before", "1 Klej stolarski 3,000 kg 2,39 7,17 23% 1,65 8,82",
                                "Ma być / Correction", "1 Klej stolarski 2,000 kg 2,39 4,78 23% 1,10 5,88",
                                "Razem: -2,39 -0,55 -2,94", "W tym: -2,39 23% -0,55 -2,94",
                                "Ogółem do zwrotu / Total to repay: 2,94 EUR", "dwa EUR 94/100", "Strona / Page 1"}));

    const TId domestic = DeliverGoods(Alfa, {{A, 2'000, 100'000}});
    const TId local = Registered(InvoiceFor(Alfa, {domestic}));
    Correct(domestic, {Against(domestic, 0, -1'000)});
    const Printout localPrintout =
        CatchPrintout([&] { PrintDocInvoiceLocalQ(Registered(CorrectionOf(local)), false); });
    for (const Printout* page : {&printout, &localPrintout}) {
        EXPECT_FALSE(page->Text().contains("Ostatnia")) << page->Text().toStdString();
        EXPECT_FALSE(page->Text().contains("Dalej"));
    }
}

// The export invoice names the place of issue before its date, and its documents close the block of its texts.
TEST_F(InvoiceLists, AnExportInvoicePrintsThePlaceBeforeTheDateAndItsDocumentsAfterItsTexts)
{
    NewInvoice invoice =
        InvoiceFor(Alfa, {DeliverGoods(Alfa, {{A, 1'000, 100'000}})}, TInvoiceType::FE, InvoiceValut{4'000'000, "EUR"});
    invoice.Texts = {{InvoiceTexts::Contract, "K-1"}};
    const TId id = Registered(invoice);

    const Printout printout = CatchPrintout([&] { PrintDocInvoiceExport(id); });
    printout.Shot("export_place_documents");
    EXPECT_TRUE(printout.Reads({"Swarzędz Data / Date: 2026-03-10", "Umowa / Contract: K-1", "Waluta / Currency: EUR",
                                "WZ/00001/HAN 2026-03-10", "Lp"}));
    const Printout internal = CatchPrintout([&] { PrintDocInvoiceExportInternal(id); });
    EXPECT_TRUE(
        internal.Reads({"Swarzędz Data / Date: 2026-03-10", "Umowa / Contract: K-1", "WZ/00001/HAN 2026-03-10", "Lp"}));
}
