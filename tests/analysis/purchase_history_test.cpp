#include "analysis/stock/purchase_history_queries.h"
#include "entries/analyses.h"
#include "sales_analysis_test.h"
#include "support/ui/edits.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

using testing::ElementsAre;

namespace {

class PurchaseHistory : public SalesAnalysisTest {
protected:
    static QWidget& Open() { return SalesAnalysisTest::Open(TMenuItem::AnalizePrice, "TAAnalizePrice"); }

    // 10 at 12,34 and 5 at 13,50 from the test supplier, and 2,5 at 12,3456 from another.
    void ReceiveThree()
    {
        const TId han = StockOf(TStockType::HAN);
        First = Receive(han, T, 10'000, 123'400);
        Receive(han, T, 5'000, 135'000);
        Other = AddAgent("INNY", "Inny Dostawca");
        Post({.DocType = TDocType::PZ, .StockId = han, .AgentId = Other, .Lines = {LineOf(T, 2'500, 123'456)}});
    }

    TId First = 0;
    TId Other = 0;
};

} // namespace

// 10 × 12,34 = 123,40 and 5 × 13,50 = 67,50; 2,5 × 12,3456 = 30,864.
TEST_F(PurchaseHistory, ListsTheReceiptLinesOfAnItemOrASupplier)
{
    ReceiveThree();
    QWidget& window = Open();
    // Neither an item nor a supplier: nothing is read, both captions warn, nothing can be exported.
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_FALSE(IsValid(window, "EItem"));
    EXPECT_FALSE(IsValid(window, "EAgent"));
    EXPECT_FALSE(IsEnabled(window, "BtnExport"));

    ChooseEntry(window, "EItem", "01-02-03-T");
    FlushTimers();
    EXPECT_TRUE(IsValid(window, "EAgent"));
    EXPECT_THAT(ListTitles(window),
                ElementsAre("Dokument", "Data Rej.", "Dostawca", "Nazwa dostawcy", "j.m.", "Ilość", "Cena", "Wartość"));
    const QString today = FormatDate(GetSystemDate());
    const auto pz = [&](int number) { return QString("PZ/%1/HAN").arg(number, 5, 10, QChar('0')).toStdString(); };
    EXPECT_THAT(ListCells(window, "Dokument"), ElementsAre(pz(1), pz(2), pz(3)));
    EXPECT_THAT(ListCells(window, "Dostawca"), ElementsAre("DOST", "DOST", "INNY"));
    EXPECT_THAT(ListCells(window, "Ilość"), ElementsAre("10,000", "5,000", "2,500"));
    EXPECT_THAT(ListCells(window, "Cena"), ElementsAre("12,3400", "13,5000", "12,3456"));
    EXPECT_THAT(ListCells(window, "Wartość"), ElementsAre("123,4000", "67,5000", "30,8640"));
    Shot(window, "purchase_history");

    ExpectMessage("Dane zostały wyeksportowane do schowka");
    Press(window, Qt::Key_F8);
    const QStringList exported = QGuiApplication::clipboard()->text().split("\r\n");
    ASSERT_EQ(exported.size(), 5); // the titles, three lines and the end of the last
    // Every column, the item's two that the chosen item hides among them, in the order of their numbers.
    EXPECT_EQ(exported[0],
              "Dokument\tData Rej.\tDostawca\tNazwa dostawcy\tIndeks\tNazwa indeksu\tj.m.\tIlość\tCena\tWartość");
    EXPECT_TRUE(exported[1].startsWith(QString::fromStdString(pz(1)) + "\t" + today +
                                       "\tDOST\tHurtownia Dostawca\t01-02-03-T"));
    EXPECT_TRUE(exported[1].endsWith("\tszt\t10,000\t12,3400\t123,4000"));

    // Both chosen: only the document, the date, the unit and the figures remain.
    ChooseEntry(window, "EAgent", "INNY");
    FlushTimers();
    EXPECT_THAT(ListTitles(window), ElementsAre("Dokument", "Data Rej.", "j.m.", "Ilość", "Cena", "Wartość"));
    EXPECT_THAT(ListLines(window),
                ElementsAre(pz(3) + " | " + today.toStdString() + " | szt | 2,500 | 12,3456 | 30,8640"));

    // "Pokaż" opens the receipt.
    EXPECT_EQ(HintOf(window, "BtnView"), "Pokaż dokument");
    FocusRow(window, QString::fromStdString(pz(3)));
    ExpectDialog("TADocPZ", [](QWidget&) {});
    Press(window, Qt::Key_Space);

    // The end before the start reads nothing.
    Type(window, "EFrDate", FormatDate(GetSystemDate() + 1));
    Type(window, "EToDate", FormatDate(GetSystemDate()));
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_FALSE(IsEnabled(window, "BtnExport"));
}

// A corrected receipt shows what is left of its line; the correction itself is never listed, nor an issue.
TEST_F(PurchaseHistory, AReceiptShowsItsLinesAfterCorrectionAndNothingElseIsListed)
{
    ReceiveThree();
    Correct(First, {Against(First, 0, -1'000)});
    Issue(StockOf(TStockType::HAN), T, 1'000);
    const std::vector<PurchasedLine> lines = LoadPurchaseHistory({.SupplierId = TestSupplier()});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].DocumentId, First);
    EXPECT_EQ(lines[0].Count, 9'000);
    EXPECT_EQ(lines[0].Value(), 1'110'600); // 9 × 12,34
    EXPECT_EQ(lines[1].Count, 5'000);
}

// Locked to a supplier from the contractor's window: its columns are gone, and the supplier cannot be changed. Its
// button shows the supplier's card, after which the field has the focus with its text selected.
TEST_F(PurchaseHistory, OpensForOneSupplier)
{
    ReceiveThree();
    ExpectDialog("TAAnalizePrice", [&](QWidget& window) {
        FlushTimers();
        EXPECT_THAT(ListTitles(window), ElementsAre("Dokument", "Data Rej.", "Indeks", "Nazwa indeksu", "j.m.", "Ilość",
                                                    "Cena", "Wartość"));
        EXPECT_THAT(ListCells(window, "Wartość"), ElementsAre("30,8640"));
        EXPECT_FALSE(FindWidget(window, "EAgent").hasFocus());
        ExpectDialog("TAAgentEdit", [](QWidget& card) { Press(card, Qt::Key_Escape); });
        Click(window, "EAgentBtn");
        EXPECT_EQ(FocusedName(window), "EAgent");
        EXPECT_EQ(Find<QLineEdit>(window, "EAgent").selectedText(), "INNY");
    });
    ExecuteAnalizePrice(Other);
}
