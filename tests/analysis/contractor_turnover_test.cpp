#include "entries/analyses.h"
#include "sales_analysis_test.h"
#include "support/ui/edits.h"
#include "support/ui/printout.h"
#include "warehouse/bindings.h"

using testing::ElementsAre;

namespace {

class ContractorTurnover : public SalesAnalysisTest {
protected:
    void SetUp() override
    {
        SalesAnalysisTest::SetUp();
        BindWarehouseEntries(); // the documents' own windows
    }

    static QWidget& OpenSuppliers()
    {
        return SalesAnalysisTest::Open(TMenuItem::AnalizeSupplierTurnover, "TAAnalizeAgent");
    }

    QString Day(TDay day) const { return FormatDate(day); }
};

} // namespace

// PZ 10 at 12,34 and 5 at 13,50: 123,4000 + 67,5000 = 190,9000. Returning 2 of the first, 2 × 12,34, and correcting
// the second by −1 at 13,50 take off 24,6800 and 13,5000: 152,7200.
TEST_F(ContractorTurnover, ListsTheSuppliersReceiptsAndReturnsWithTheirSignedTotal)
{
    const TId han = StockOf(TStockType::HAN);
    const TId first = Receive(han, T, 10'000, 123'400);
    const TId second = Receive(han, T, 5'000, 135'000);
    QWidget& window = OpenSuppliers();
    EXPECT_EQ(window.windowTitle(), "Obroty z dostawcą ...");
    EXPECT_EQ(TextOf(window, "GAgent"), "&Dostawca");
    // No supplier yet: nothing, a zero sum, and the caption warns; there is no export at all.
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_EQ(TextOf(window, "ESum"), "0,0000");
    EXPECT_FALSE(IsValid(window, "EAgent"));
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    EXPECT_EQ(window.findChild<QWidget*>("BtnExport"), nullptr);

    ChooseEntry(window, "EAgent", "DOST");
    FlushTimers();
    EXPECT_THAT(ListTitles(window), ElementsAre("Dokument", "Data Rej.", "Wartość", "Tresc"));
    EXPECT_EQ(AlignmentOf(window, "Data Rej."), "left");
    EXPECT_THAT(ListCells(window, "Wartość"), ElementsAre("123,4000", "67,5000"));
    EXPECT_EQ(TextOf(window, "ESum"), "190,9000");
    EXPECT_TRUE(IsEnabled(window, "BtnPrint"));

    Post({.DocType = TDocType::WZZ, .StockId = han, .AgentId = TestSupplier(), .Lines = {Against(first, 0, 2'000)}});
    Correct(second, {Against(second, 0, -1'000)});
    Issue(han, T, 1'000); // to the customer: not the supplier's
    Press(window, Qt::Key_F5);
    // In the order of the titles, the correction's first.
    EXPECT_THAT(ListCells(window, "Dokument"),
                ElementsAre("KOR/00001/HAN", "PZ/00001/HAN", "PZ/00002/HAN", "WZZ/00001/HAN"));
    EXPECT_THAT(ListCells(window, "Wartość"), ElementsAre("-13,5000", "123,4000", "67,5000", "-24,6800"));
    EXPECT_EQ(TextOf(window, "ESum"), "152,7200");
    Shot(window, "contractor_turnover");

    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    printout.Shot("contractor_turnover");
    EXPECT_TRUE(
        printout.Reads({"Dokumenty (PZ,WZZ) dla dostawcy", "Za okres: od " + Day(FirstDayOfYear(GetSystemYear())),
                        "Dokument Data Wartość Treść zapisu", "DOST - Hurtownia Dostawca", "PZ/00001/HAN", "123,4000",
                        "Razem: 152,7200", "Ostatnia"}));

    // "Pokaż" opens the receipt in its own window.
    FocusRow(window, "PZ/00001/HAN");
    ExpectDialog("TADocPZ", [](QWidget&) {});
    Press(window, Qt::Key_Space);

    // The printout reads the period itself: a start half typed, which would be none, prints nothing.
    Type(window, "EFrDate", "2026-0");
    EXPECT_FALSE(IsValid(window, "EFrDate"));
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    Focus(window, "VList");
    EXPECT_EQ(TextOf(window, "EFrDate"), Day(FirstDayOfYear(GetSystemYear())));
    EXPECT_TRUE(IsEnabled(window, "BtnPrint"));

    // One day from the start to the end: listed, but the end warns and nothing is printed.
    const TDay today = GetSystemDate();
    Type(window, "EFrDate", Day(today));
    Type(window, "EToDate", Day(today));
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    FlushTimers();
    EXPECT_EQ(ListCells(window, "Dokument").size(), 4u);
    EXPECT_FALSE(IsValid(window, "EToDate"));
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    // The end before the start: nothing, and a zero sum.
    Type(window, "EFrDate", Day(today + 1));
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_EQ(TextOf(window, "ESum"), "0,0000");
}

// The customer entry of the menu switches the one window: a contractor of both kinds stays, and the supplier's rows
// give way to the customer's at once, without a filter being touched.
TEST_F(ContractorTurnover, SwitchingToTheCustomersReloadsTheList)
{
    const TId han = StockOf(TStockType::HAN);
    AddAgent({.Supplier = true, .Code = "TARTAK", .Name = "Tartak"});
    const TId both = AddAgent({.Supplier = true, .Receiver = true, .Code = "OBA", .Name = "Oba Sp. z o.o."});
    Post({.DocType = TDocType::PZ, .StockId = han, .AgentId = both, .Lines = {LineOf(T, 10'000, 123'400)}});
    QWidget& window = OpenSuppliers();
    ChooseEntry(window, "EAgent", "OBA");
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Wartość"), ElementsAre("123,4000"));

    Post({.DocType = TDocType::WZ, .StockId = han, .AgentId = both, .Lines = {LineOf(T, 2'500)}});
    MenuOpeners[TMenuItem::AnalizeReceiverTurnover]();
    EXPECT_EQ(&ShownWindow("TAAnalizeAgent"), &window);
    EXPECT_EQ(window.windowTitle(), "Obroty z odbiorcą ...");
    EXPECT_EQ(TextOf(window, "GAgent"), "&Odbiorca");
    EXPECT_EQ(TextOf(window, "EAgent"), "OBA");
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Dokument"), ElementsAre(testing::StartsWith("WZ/")));
    EXPECT_THAT(ListCells(window, "Wartość"), ElementsAre("30,8500")); // 2,5 × 12,34

    // A supplier who buys nothing is no receiver, and is dropped.
    MenuOpeners[TMenuItem::AnalizeSupplierTurnover]();
    ChooseEntry(window, "EAgent", "TARTAK");
    MenuOpeners[TMenuItem::AnalizeReceiverTurnover]();
    FlushTimers();
    EXPECT_EQ(TextOf(window, "EAgent"), "");
    EXPECT_TRUE(ListLines(window).empty());
}

// From the contractor's window, for that customer alone: its issue at the FIFO value, 10 × 12,34 + 2,5 × 13,50.
TEST_F(ContractorTurnover, OpensForOneCustomer)
{
    SellTheWalkThrough();
    ExpectDialog("TAAnalizeAgent", [&](QWidget& window) {
        FlushTimers();
        EXPECT_EQ(window.windowTitle(), "Obroty z odbiorcą ...");
        EXPECT_THAT(ListCells(window, "Wartość"), ElementsAre("157,1500"));
        EXPECT_FALSE(FindWidget(window, "EAgent").hasFocus());
        const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
        EXPECT_TRUE(printout.Reads({"Dokumenty (WZ,PZZ) dla odbiorcy", "ALFA - Alfa S.A.", "157,1500"}));
    });
    ExecuteAnalizeAgent(Alfa, false);
}
