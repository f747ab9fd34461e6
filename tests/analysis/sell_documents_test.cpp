#include "analysis/sales/sell_document_queries.h"
#include "entries/analyses.h"
#include "sales_analysis_test.h"
#include "support/ui/edits.h"
#include "support/ui/rights.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTreeView>

using testing::ElementsAre;

namespace {

class SellDocuments : public SalesAnalysisTest {
protected:
    static QWidget& Open() { return SalesAnalysisTest::Open(TMenuItem::AnalizeSellDocument, "TAAnalizeSellDocument"); }
};

} // namespace

// Netto: 19,99 less 7,5 % is 18,49, times 12,5 is 231,125, which rounds to 231,13. Stock: 10 at 12,34 and 2,5 at
// 13,50 by FIFO is 157,15.
TEST_F(SellDocuments, ListSumsExportsAndPrintsTheWalkThrough)
{
    SellTheWalkThrough();
    QWidget& window = Open();
    const std::string number = ("FV/00001/" + Year()).toStdString();
    EXPECT_THAT(ListCells(window, "Dokument"), ElementsAre(number));
    EXPECT_THAT(ListCells(window, "Netto"), ElementsAre("231,1300"));
    EXPECT_THAT(ListCells(window, "Magazynowa"), ElementsAre("157,1500"));
    EXPECT_THAT(ListCells(window, "Różnica"), ElementsAre("73,9800"));
    EXPECT_EQ(Shown(window, "ESumNetto"), "231,1300");
    EXPECT_EQ(Shown(window, "ESumStock"), "157,1500");
    EXPECT_EQ(TextOf(window, "CUnit"), "PLN");
    Shot(window, "sell_documents");

    ExpectMessage("Dane zostały wyeksportowane do schowka");
    Press(window, Qt::Key_F8);
    const QString today = FormatDate(GetSystemDate());
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Dokument\tData wystawienia\tTermin płatności\tNetto\tMagazynowa\tRóżnica\r\n" +
                  QString::fromStdString(number) + "\t" + today + "\t" + today + "\t231,1300\t157,1500\t73,9800\r\n");
    // A column dragged to another place is still written in its own.
    Find<QTreeView>(window, "VList").header()->moveSection(3, 1);
    ExpectMessage("Dane zostały wyeksportowane do schowka");
    Press(window, Qt::Key_F8);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(
        "Dokument\tData wystawienia\tTermin płatności\tNetto\tMagazynowa\tRóżnica\r\n"));

    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads(
        {"Analiza sprzedaży wg. dokumentów", "Za okres: od " + FormatDate(FirstDayOfYear(GetSystemYear())),
         "Nabywca: wszyscy", "Dla faktur: krajowych", "Dokument Data Rejestracji Data Płatności",
         QString::fromStdString(number), "231,1300 157,1500 73,9800", "Razem: 231,1300 157,1500 73,9800"}));
    printout.Shot("sell_documents");

    ExpectDialog("TAInvoiceLocal", [](QWidget& invoice) {
        EXPECT_THAT(TextOf(invoice, "ENumber").toStdString(), testing::HasSubstr("1"));
    });
    Press(window, Qt::Key_Space);

    // A filter that leaves nothing: stale at once, then empty, and nothing to print or export.
    Type(window, "EFrDate", "2099-01-01");
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_EQ(Shown(window, "ESumNetto"), "0,0000");
    EXPECT_FALSE(IsEnabled(window, "BtnExport"));
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
}

// The box clicked longest ago comes back when the last one is cleared; never clicked, Eksportowe counts as the
// oldest, then Krajowe, Wewnętrzne and Paragony.
TEST_F(SellDocuments, TheLastTickedKindComesBackAsTheOneClickedLongestAgo)
{
    QWidget& window = Open();
    Click(window, "BtnFiltrL");
    EXPECT_TRUE(Find<QCheckBox>(window, "BtnFiltrE").isChecked());
    Click(window, "BtnFiltrP");
    Click(window, "BtnFiltrE");
    EXPECT_TRUE(Find<QCheckBox>(window, "BtnFiltrP").isChecked());
    // Wewnętrzne was never clicked, and counts as clicked before Krajowe.
    Click(window, "BtnFiltrP");
    EXPECT_TRUE(Find<QCheckBox>(window, "BtnFiltrI").isChecked());
    EXPECT_FALSE(Find<QCheckBox>(window, "BtnFiltrL").isChecked());
}

// Amounts beyond 32 bits, and corrections, which store no symbol, judged by their invoice's.
TEST_F(SellDocuments, CorrectionsFollowTheSymbolOfTheirInvoice)
{
    Receive(StockOf(TStockType::HAN), T, 2'000'000, 10'000);
    const TId invoice = Sell(Alfa, T, 1'000'000, 3'000'000, 0);
    Correct(m_issue, {Against(m_issue, 0, -200'000)});
    Registered(CorrectionOf(invoice));
    Execute("update invoice set InvoiceCodeId=7 where Id=%d", invoice);

    const auto netto = [](const SalesFilter& filter) {
        std::vector<TMoney> values;
        for (const TSellDocumentItem& row : LoadSellDocuments(filter))
            values.push_back(row.Netto);
        return values;
    };
    EXPECT_THAT(netto({}), ElementsAre(3'000'000'000, -600'000'000));
    EXPECT_THAT(netto({.CodeId = 7}), ElementsAre(3'000'000'000, -600'000'000));
    EXPECT_THAT(netto({.OutsideDictionary = true}), testing::IsEmpty());
    EXPECT_THAT(netto({.BuyerId = Alfa + 1000}), testing::IsEmpty());
}

// A reload that fails leaves none of the rows read before: the list is empty, its caption dark red, and nothing can
// be exported or printed until a reload succeeds.
TEST_F(SellDocuments, AReloadThatFailsLeavesNoRowsOfTheFiltersBefore)
{
    SellTheWalkThrough();
    QWidget& window = Open();
    ASSERT_EQ(ListLines(window).size(), 1);

    Execute("rename table invoicecontent to invoicecontent_gone");
    ExpectMessage("1146");
    Press(window, Qt::Key_F5);
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_EQ(Shown(window, "ESumNetto"), "0,0000");
    EXPECT_FALSE(IsValid(window, "GList"));
    EXPECT_FALSE(IsEnabled(window, "BtnExport"));
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));

    Execute("rename table invoicecontent_gone to invoicecontent");
    Press(window, Qt::Key_F5);
    EXPECT_EQ(ListLines(window).size(), 1);
    EXPECT_TRUE(IsValid(window, "GList"));
    EXPECT_TRUE(IsEnabled(window, "BtnExport"));
    EXPECT_TRUE(IsEnabled(window, "BtnPrint"));
}

// A reload keeps the focused document while it is listed; one that the filters drop leaves no row focused, and
// "Pokaż" waits for a row to be chosen. The window opens again on its first row, whatever was focused at closing.
TEST_F(SellDocuments, ADroppedDocumentLeavesNoRowFocusedAndTheWindowOpensOnItsFirst)
{
    Receive(StockOf(TStockType::HAN), T, 10'000, 10'000);
    const TId beta = AddAgent({.Receiver = true, .Code = "BETA", .Name = "Beta sp."});
    Sell(Alfa, T, 1'000, 20'000, 0);
    Sell(beta, T, 1'000, 30'000, 0);
    const std::string first = ("FV/00001/" + Year()).toStdString();
    const std::string second = ("FV/00002/" + Year()).toStdString();

    QWidget& window = Open();
    FocusRow(window, QString::fromStdString(second));
    Press(window, Qt::Key_Escape);
    QWidget& again = Open();
    EXPECT_THAT(FocusedLine(again), testing::StartsWith(first));

    FocusRow(again, QString::fromStdString(second));
    Type(again, "EBayer", "BETA");
    FlushTimers();
    EXPECT_THAT(FocusedLine(again), testing::StartsWith(second));
    Type(again, "EBayer", "ALFA");
    FlushTimers();
    EXPECT_THAT(ListCells(again, "Dokument"), ElementsAre(first));
    EXPECT_EQ(FocusedLine(again), "");
    EXPECT_FALSE(IsEnabled(again, "BtnView"));
    FocusRow(again, QString::fromStdString(first));
    EXPECT_TRUE(IsEnabled(again, "BtnView"));
}

// Outside the dictionary the symbol cannot be typed, but its button still offers the way back, which opens the chooser.
TEST_F(SellDocuments, OutsideTheDictionaryTheSymbolsButtonLeadsBack)
{
    QWidget& window = Open();
    ChooseMode(window, "ECode", "&Opis");
    EXPECT_TRUE(Find<TAutoAdjust>(window, "ECode").isReadOnly());
    EXPECT_FALSE(IsValid(window, "GList"));
    FlushTimers();

    ExpectDialog("TAInvoiceCodes", [](QWidget& picker) { Press(picker, Qt::Key_Escape); });
    ChooseMode(window, "ECode", "&Słownik");
    EXPECT_FALSE(Find<TAutoAdjust>(window, "ECode").isReadOnly());
    EXPECT_EQ(FocusedName(window), "ECode");
}

TEST_F(SellDocuments, TheContractorsAnalysisIsFixedToHimAndARefusedOneIsNeverShown)
{
    SellTheWalkThrough();
    ExpectDialog("TAAnalizeSellDocument", [](QWidget& window) {
        FlushTimers();
        EXPECT_EQ(ListLines(window).size(), 1);
        EXPECT_TRUE(Find<TAutoAdjust>(window, "EBayer").isReadOnly());
    });
    ExecuteAnalizeSellDocument(Alfa);

    LogInWith({});
    ExpectRightsRefusal();
    MenuOpeners[TMenuItem::AnalizeSellDocument]();
    for (const QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->objectName() == "TAAnalizeSellDocument" && widget->isVisible());
}

// The printouts by documents, by items and by contractors name the invoice kinds at the right, under the filter lines
// that stand at the left.
TEST_F(SellDocuments, ThePrintoutsNameTheKindsAtTheRight)
{
    SellTheWalkThrough();
    for (const auto& [item, name] : {std::pair{TMenuItem::AnalizeSellDocument, "TAAnalizeSellDocument"},
                                     {TMenuItem::AnalizeSellIndex, "TAAnalizeSellIndex"},
                                     {TMenuItem::AnalizeSellAgent, "TAAnalizeSellAgent"}}) {
        SCOPED_TRACE(name);
        QWidget& window = SalesAnalysisTest::Open(item, name);
        const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
        const Rpt::Page& page = printout.PageAt(1);
        const auto at = [&](const QString& text) {
            const auto mark =
                std::ranges::find_if(page.Marks, [&](const Rpt::Mark& m) { return m.Text.trimmed() == text; });
            return mark == page.Marks.end() ? -1 : mark->Rect.left();
        };
        EXPECT_GT(at("krajowych"), page.Size.width() / 2);
        EXPECT_GE(at("Handlowiec:"), 0);
        EXPECT_LT(at("Handlowiec:"), page.Size.width() / 4);
        window.close();
    }
}
