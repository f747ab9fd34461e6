#include "core/dates.h"
#include "core/sql/sql.h"
#include "entries/finance.h"
#include "finance/bindings.h"
#include "finance/vat/vat_registers.h"
#include "support/master_data.h"
#include "support/purchase_register.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"
#include "ui/edits/edit_button.h"
#include "ui/edits/panel_edit.h"

#include <QCoreApplication>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

const TDay March5 = ToDay(2025, 3, 5);

// With plain blanks between thousands.
QString Plain(const QWidget& window, const QString& name)
{
    return TextOf(window, name).replace(QChar::Nbsp, ' ');
}

struct TestSalesLine {
    QString Vat;
    TQuantity Count; // thousandths
    TMoney Price;    // net, ten-thousandths
    TMoney Gross;
};

struct TestSalesDocument {
    TInvoiceType Type = TInvoiceType::FV;
    TId CorrectedId = 0;
    TId SymbolId = 0;
    TId SettledById = 0; // of a prepaid invoice: the final invoice
    qint64 Number = 1;
    std::vector<TestSalesLine> Lines;
};

class VatRegisters : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindFinanceEntries();
        m_buyer = AddAgent("ODBIORCA", "Odbiorca S.A.");
    }

    TId AddSale(const TestSalesDocument& document) const
    {
        const TId id =
            Insert("insert into invoice (InvoiceType,CorectedId,InvoiceCodeId,PrevInvoiceId,Number,Code,"
                   "RegDate,DocDate,VatDate,AgentId,Info) values (%0:d,%1:d,%2:d,%3:d,%4:d,'',%5:d,%5:d,%5:d,%6:d,'')",
                   document.Type, document.CorrectedId, document.SymbolId, document.SettledById, document.Number,
                   March5, document.CorrectedId != 0 ? 0 : m_buyer);
        for (const TestSalesLine& line : document.Lines)
            Insert("insert into invoicecontent (InvoiceId,VatId,Count,Price,Brutto) values (%d,%d,%d,%d,%d)", id,
                   VatId(line.Vat), line.Count, line.Price, line.Gross);
        return id;
    }

    static void OpenFor(const char* name, const std::function<void(QWidget&)>& work)
    {
        ExpectDialog(name, [work](QWidget& window) {
            Type(window, "EFrDate", "2025-03-01");
            Type(window, "EToDate", "2025-03-31");
            FlushTimers();
            work(window);
        });
    }

    TId m_buyer = 0;
};

} // namespace

TEST_F(VatRegisters, APurchaseInvoiceIsListedByRateAndPrintedWithItsSums)
{
    // 1 234,56 at 23 %: VAT 283,95, all deducted; 100,10 at 8 %: VAT 8,01, of which half, 4,01, is deducted.
    AddPurchaseInvoice({.AgentId = AddAgent("STAL", "Stal Sp. z o.o."),
                        .Code = "F/17/25",
                        .Date = March5,
                        .Lines = {{"23%", 12'345'600, 2'839'500, 2'839'500}, {"8%", 1'001'000, 80'100, 40'100}}});
    OpenFor("TARejestrExVAT", [](QWidget& window) {
        EXPECT_THAT(ListCells(window, "Dokument"), ElementsAre("F/17/25", "F/17/25"));
        EXPECT_THAT(ListCells(window, "Stawka"), ElementsAre("23%", "8%"));
        EXPECT_THAT(ListCells(window, "Vat do odlicz."), ElementsAre("283,95", "4,01"));
        EXPECT_THAT(ListCells(window, "Brutto"), ElementsAre("1 518,51", "108,11"));
        EXPECT_EQ(Plain(window, "ESumNetto"), "1 334,66");
        EXPECT_EQ(Plain(window, "ESumPayVat"), "291,96");
        EXPECT_EQ(Plain(window, "ESumBackVat"), "287,96");
        // The boxes stand at the left of the other filters, and the list takes the whole width below them.
        const auto place = [&](const char* name) {
            const QWidget& widget = Find<QWidget>(window, name);
            return QRect(widget.mapTo(&window, QPoint()), widget.size());
        };
        EXPECT_LT(place("BtnFiltrL").right(), place("EKind").left());
        EXPECT_LT(place("BtnFiltrP").bottom(), place("VList").top());
        EXPECT_LE(place("VList").left(), place("BtnFiltrL").left());
        Shot(window, "purchase_vat_register");
        const Printout printout = CatchPrintout([&] { Click(window, "BtnPrint"); });
        EXPECT_TRUE(printout.Reads({"Rejestr VAT zakupu", "Dla faktur oraz faktur korygujących",
                                    "Wszystkie symbole rejestrów VAT", "Dla stawek VAT: wszystkich",
                                    "Razem: 1 334,66 291,96 287,96", "W tym:", "23% 1 234,56 283,95 283,95",
                                    "8% 100,10 8,01 4,01", "Ostatnia"}));
        printout.Shot("purchase_vat_register");
        // A changed filter leaves nothing to print or export until the list is read again.
        Type(window, "EFrDate", "2025-03-01");
        for (const char* button : {"BtnPrint", "BtnExport"})
            EXPECT_FALSE(IsEnabled(window, button)) << button;
        FlushTimers();
        for (const char* button : {"BtnPrint", "BtnExport"})
            EXPECT_TRUE(IsEnabled(window, button)) << button;
    });
    ExecuteRejestrExVAT();
}

// The rows follow the registration dates, not the order of entry; a rate's lines make one row, and an invoice of
// another month stays out.
TEST_F(VatRegisters, PurchaseRowsFollowTheDatesAndSumEachRate)
{
    const TId agent = AddAgent("STAL");
    AddPurchaseInvoice(
        {.AgentId = agent,
         .Code = "LATER",
         .Date = ToDay(2025, 3, 7),
         .Lines = {{"8%", 100'000, 8'000, 8'000}, {"23%", 1'000'000, 230'000, 230'000}, {"23%", 500'000, 115'000, 0}}});
    AddPurchaseInvoice({.AgentId = agent,
                        .Code = "APRIL",
                        .Date = ToDay(2025, 4, 1),
                        .Lines = {{"23%", 3'000'000, 690'000, 690'000}}});
    AddPurchaseInvoice(
        {.AgentId = agent, .Code = "EARLIER", .Date = March5, .Lines = {{"23%", 2'000'000, 460'000, 460'000}}});
    OpenFor("TARejestrExVAT", [](QWidget& window) {
        EXPECT_THAT(ListCells(window, "Dokument"), ElementsAre("EARLIER", "LATER", "LATER"));
        EXPECT_THAT(ListCells(window, "Stawka"), ElementsAre("23%", "23%", "8%"));
        EXPECT_THAT(ListCells(window, "Netto"), ElementsAre("200,00", "150,00", "10,00"));
        EXPECT_THAT(ListCells(window, "VAT nalicz."), ElementsAre("46,00", "34,50", "0,80"));
        EXPECT_THAT(ListCells(window, "Vat do odlicz."), ElementsAre("46,00", "23,00", "0,80"));
        EXPECT_THAT(ListCells(window, "Brutto"), ElementsAre("246,00", "184,50", "10,80"));
    });
    ExecuteRejestrExVAT();
}

// Each unticked box drops its lines, those of corrections too, whose amounts are negative.
TEST_F(VatRegisters, EachPurchaseBoxDropsItsLinesAlsoOfCorrections)
{
    const TId agent = AddAgent("STAL");
    const auto add = [&](const char* code, bool correction, TestRegisterLine line) {
        AddPurchaseInvoice(
            {.AgentId = agent, .Code = code, .Date = March5, .IsCorrection = correction, .Lines = {line}});
    };
    add("FULL", false, {"23%", 1'000'000, 230'000, 230'000});
    add("FULLK", true, {"23%", -1'000'000, -230'000, -230'000});
    add("NONE", false, {"23%", 1'000'000, 230'000, 0});
    add("NONEK", true, {"23%", -1'000'000, -230'000, 0});
    add("PART", false, {"23%", 100'000, 23'000, 11'500});
    add("PARTK", true, {"23%", -100'000, -23'000, -11'500});
    add("ZERO", false, {"0%", 500'000, 0, 0});
    const struct {
        const char* Box;
        std::vector<std::string> Kept;
    } cases[] = {
        {"BtnFiltrL", {"NONE", "NONEK", "PART", "PARTK", "ZERO"}},
        {"BtnFiltrE", {"FULL", "FULLK", "PART", "PARTK", "ZERO"}},
        {"BtnFiltrI", {"FULL", "FULLK", "NONE", "NONEK", "ZERO"}},
        {"BtnFiltrP", {"FULL", "FULLK", "NONE", "NONEK", "PART", "PARTK"}},
    };
    OpenFor("TARejestrExVAT", [&](QWidget& window) {
        EXPECT_EQ(ListLines(window).size(), 7u);
        for (const auto& [box, kept] : cases) {
            Click(window, box);
            FlushTimers();
            EXPECT_THAT(ListCells(window, "Dokument"), ElementsAreArray(kept)) << box;
            Click(window, box);
            FlushTimers();
        }
        Choose(window, "EKind", "tylko Korekty");
        FlushTimers();
        EXPECT_THAT(ListCells(window, "Dokument"), ElementsAre("FULLK", "NONEK", "PARTK"));
    });
    ExecuteRejestrExVAT();
}

// 12,5 at 10,01 is 125,125, which the invoice rounds to 125,13; its full reversal is then -125,13, and the pair sums
// to nothing. The prepaid invoice of 50,00 net and 61,50 gross at 23 % is taken off its final invoice's 23 % row.
TEST_F(VatRegisters, ASalesRegisterTakesPrepaidInvoicesOffAndReversesCorrectionsInFull)
{
    const TId symbol = AddInvoiceCode("S1");
    const TId invoice = AddSale({.SymbolId = symbol,
                                 .Number = 1,
                                 .Lines = {{"23%", 12'500, 100'100, 1'539'100}, {"8%", 1'000, 1'000'000, 1'080'000}}});
    AddSale(
        {.Type = TInvoiceType::FZ, .SettledById = invoice, .Number = 1, .Lines = {{"23%", 1'000, 500'000, 615'000}}});
    AddSale({.CorrectedId = invoice,
             .Number = 1,
             .Lines = {{"23%", -12'500, 100'100, -1'539'100}, {"8%", -1'000, 1'000'000, -1'080'000}}});
    OpenFor("TARejestrVAT", [](QWidget& window) {
        EXPECT_THAT(ListCells(window, "Dokument"),
                    ElementsAre("FV/00001/2025", "FV/00001/2025", "FVK/00001/2025", "FVK/00001/2025"));
        EXPECT_THAT(ListCells(window, "Netto"), ElementsAre("75,13", "100,00", "-125,13", "-100,00"));
        EXPECT_THAT(ListCells(window, "VAT"), ElementsAre("17,28", "8,00", "-28,78", "-8,00"));
        EXPECT_THAT(ListCells(window, "Data sprzedaży"), ElementsAre(testing::Ne(""), testing::Ne(""), "", ""));
        EXPECT_EQ(Plain(window, "ESumNetto"), "-50,00");
        EXPECT_EQ(Plain(window, "ESumVat"), "-11,50");
        EXPECT_EQ(Plain(window, "ESumBrutto"), "-61,50");
        Shot(window, "sales_vat_register");
        const Printout printout = CatchPrintout([&] { Click(window, "BtnPrint"); });
        EXPECT_TRUE(printout.Reads({"Rejestr VAT sprzedaży", "Dla faktur oraz faktur korygujących: krajowych",
                                    "Wszystkie symbole faktur", "Razem: -50,00 -11,50 -61,50",
                                    "W tym:", "23% -50,00 -11,50 -61,50", "8% 0,00 0,00 0,00"}));
        printout.Shot("sales_vat_register");

        // Only documents outside the dictionary's symbols: neither the invoice nor its correction.
        ChooseMode(window, "ECode", "&Opis");
        FlushTimers();
        EXPECT_TRUE(ListLines(window).empty());
        // The field is read-only, and its button keeps the room of its arrow, which still switches back.
        QCoreApplication::sendPostedEvents();
        auto& symbol = Find<TPanelEdit>(window, "ECode");
        EXPECT_TRUE(symbol.isReadOnly());
        EXPECT_EQ(symbol.Button()->width(), symbol.Button()->sizeHint().width());
        // Back in the dictionary without a symbol, nothing limits the register.
        ExpectDialog("TAInvoiceCodes", [](QWidget& picker) { Press(picker, Qt::Key_Escape); });
        ChooseMode(window, "ECode", "&Słownik");
        FlushTimers();
        EXPECT_EQ(ListLines(window).size(), 4u);
        // Under the invoice's symbol, its correction too.
        ChooseMode(window, "ECode", "&Opis");
        ExpectDialog("TAInvoiceCodes", [](QWidget& picker) { Click(picker, "BtnOk"); });
        ChooseMode(window, "ECode", "&Słownik");
        FlushTimers();
        EXPECT_EQ(ListLines(window).size(), 4u);
    });
    ExecuteRejestrVAT();
}

// Domestic and export invoices alternate, so many that the domestic ones' lines are read over their stretch: the
// export invoices' lines within it are left out. Invoice n sells one piece at n zł with 23 % VAT; the odd ones, 1 to
// 2 399, are domestic and come to 1 200² = 1 440 000 zł net.
TEST_F(VatRegisters, TheSalesRegisterLeavesOutTheLinesOfUntickedKindsAmongItsInvoices)
{
    Execute("insert into invoice (InvoiceType,Number,Code,RegDate,DocDate,VatDate,AgentId,Info)"
            " select if(seq%%2,%d,%d),seq,'',%d,%2:d,%2:d,%d,'' from seq_1_to_2400",
            TInvoiceType::FV, TInvoiceType::FE, March5, m_buyer);
    Execute("insert into invoicecontent (InvoiceId,VatId,Count,Price,Brutto) select Id,%d,1000,Number*10000,"
            "Number*12300 from invoice",
            VatId("23%"));
    OpenFor("TARejestrVAT", [](QWidget& window) {
        EXPECT_EQ(ListLines(window).size(), 1'200u);
        EXPECT_EQ(Plain(window, "ESumNetto"), "1 440 000,00");
        EXPECT_EQ(Plain(window, "ESumVat"), "331 200,00");
        EXPECT_EQ(Plain(window, "ESumBrutto"), "1 771 200,00");
    });
    ExecuteRejestrVAT();
}

// The boxes start stamped Eksportowe 1, Krajowe 2, Wewnętrzne 3; every click stamps a box anew.
TEST_F(VatRegisters, TheLastTickedKindGivesWayToTheOneClickedLongestAgo)
{
    OpenFor("TARejestrVAT", [](QWidget& window) {
        Click(window, "BtnFiltrL");
        EXPECT_FALSE(IsChecked(window, "BtnFiltrL"));
        EXPECT_TRUE(IsChecked(window, "BtnFiltrE"));
        Click(window, "BtnFiltrE");
        EXPECT_FALSE(IsChecked(window, "BtnFiltrE"));
        EXPECT_TRUE(IsChecked(window, "BtnFiltrI"));
    });
    ExecuteRejestrVAT();
}
