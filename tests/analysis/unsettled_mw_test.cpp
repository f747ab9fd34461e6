// The unsettled MW lines through the window: what came back, what a correction added, and what is never listed.
#include "stock_analysis_test.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"

using testing::ElementsAre;

namespace {

class UnsettledMW : public StockAnalysisTest {};

} // namespace

// Two lines of 5 and 2 go out to the contractor D, and 0,7 without a contractor; a correction takes 1 off the first
// line and adds a line of 3; then 0,5 of the first and all of the second come back.
TEST_F(UnsettledMW, ListsWhatHasNotComeBackAtTheLinesPrice)
{
    Receive(Han, T, 20'000, 123'400);
    const TId contractor = AddAgent("D", "Kooperant D");
    const TId lent = Post({.DocType = TDocType::MW,
                           .StockId = Han,
                           .AgentId = contractor,
                           .Lines = {LineOf(T, 5'000), LineOf(T, 2'000)}});
    Post({.DocType = TDocType::MW, .StockId = Han, .Lines = {LineOf(T, 700)}});
    Correct(lent, {Against(lent, 0, -1'000), LineOf(T, 3'000)});
    Post({.DocType = TDocType::MP,
          .StockId = Han,
          .AgentId = contractor,
          .ReferenceId = lent,
          .Lines = {Against(lent, 0, 500), Against(lent, 1, 2'000)}});

    QWidget& window = Open(TMenuItem::AnalizeMW, "TAAnalizeMW");
    const std::string day = FormatDate(GetSystemDate()).toStdString();
    EXPECT_THAT(ListLines(window),
                ElementsAre(day + " | MW/00001/HAN | 01-02-03-T | szt | 4,000 | 0,500 | 3,500 | 43,1900 | D",
                            day + " | MW/00001/HAN | 01-02-03-T | szt | 3,000 | 0,000 | 3,000 | 37,0200 | D",
                            day + " | MW/00002/HAN | 01-02-03-T | szt | 0,700 | 0,000 | 0,700 | 8,6380 | "));
    EXPECT_EQ(TextOf(window, "ESum"), "88,8480");
    const auto& list = Find<QTreeView>(window, "VList");
    EXPECT_EQ(std::pair(list.columnWidth(1), list.columnWidth(2)), std::pair(110, 166)) << "the fixed widths";
    Shot(window, "unsettled_mw");
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads(
        {"Nierozliczone MW", "Dla magazynu: ()", "Data Dokument Indeks J.m. Wydano Przyjęto Do rozliczenia Wartość",
         QString::fromStdString(day) + " MW/00001/HAN 01-02-03-T szt 4,000 0,500 3,500 43,1900", "Razem: 88,8480"}));
    printout.Shot("unsettled_mw");

    // The contractor's documents only.
    ChooseEntry(window, "EAgent", "D");
    EXPECT_EQ(TextOf(window, "ESum"), "") << "no sum while the list waits for its reload";
    FlushTimers();
    EXPECT_EQ(ListLines(window).size(), 2);
    EXPECT_EQ(TextOf(window, "ESum"), "80,2100");
}

// The contractors who take MW documents are suppliers: the chooser starts on them alone, and takes any contractor.
TEST_F(UnsettledMW, TheContractorChooserStartsOnTheSuppliers)
{
    AddAgent("D", "Kooperant D");
    QWidget& window = Open(TMenuItem::AnalizeMW, "TAAnalizeMW");
    ExpectDialog("TAAgents", [](QWidget& picker) {
        EXPECT_TRUE(IsChecked(picker, "BtnS"));
        EXPECT_FALSE(IsChecked(picker, "BtnR"));
        EXPECT_FALSE(IsChecked(picker, "BtnRetail"));
        Press(picker, Qt::Key_Escape);
    });
    Click(window, "EAgentBtn");
}
