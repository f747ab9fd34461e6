#include "entries/production.h"
#include "support/production.h"
#include "warehouse/document_test.h"
#include "warehouse/frame/document_window.h"
#include "warehouse/internal/card_issue_queries.h"
#include "warehouse/internal/card_issue_rules.h"
#include "warehouse/internal/internal_issues.h"

#include <QScopedValueRollback>

namespace {

using testing::ElementsAre;

class InternalIssues : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        Store = StockOf(TStockType::SUR);
        Material = AddItem({.Code = "M"});
        Spare = AddItem({.Code = "Z"});
        const TId product = AddItem({.Kind = TIndexKind::Product});
        AddReplacement(AddCard(product, {{.ItemId = Material, .Count = 2'000}})[0], Spare, 2'000);
        Order = AddCommision({.ProductId = product, .Count = 1'000});
        Receive(Store, {LineOf(Material, 2'500, 130'001), LineOf(Spare, 30'000, 10'000)});
    }

    TQuantity Done() const { return SelectValue("select Done from commisionrequest where CommisionId=%d", Order); }
    static void ChooseOrder(QWidget& window) { Type(window, "ECommision", "ZP"); }

    TId Store = 0;
    TId Material = 0;
    TId Spare = 0;
    TId Order = 0;
};

} // namespace

TEST_F(InternalIssues, TheCardIsIssuedAutomaticallyAndCorrected)
{
    const TId issue = InDocument("TADocRW", {TDocType::RW, Store}, [&](QWidget& window) {
        EXPECT_FALSE(IsEnabled(window, "BtnAuto"));
        ChooseOrder(window);
        EXPECT_THAT(ListCells(window, "Nie pobrano", "VOther"), ElementsAre("2,000"));
        EXPECT_THAT(ListCells(window, "Stan", "VOther"), ElementsAre("2,500"));
        TakeLine(window, "00-01-01-M", "TAContentRW", {{"ERepCount", "1,5"}}, "rw_line");
        EXPECT_THAT(ListCells(window, "Ilość"), ElementsAre("1,500"));
        Shot(window, "rw");
        Click(window, "BtnAuto");
        ExpectRegistration(TDocType::RW);
        Click(window, "BtnOk");
        EXPECT_EQ(TextOf(window, "ESum"), "26,0002");
    });
    EXPECT_THAT(Printed, ElementsAre("RW/00001/SUR"));
    EXPECT_EQ(Done(), 2'000);

    InNewCorrection("TADocRWQ", issue, [&](QWidget& window) {
        TakeLine(window, "00-01-01-M", "TAContentWZZQ", {{"ECount", "-0,5"}});
        AddLine(window, "TAContentRW", {{"EItem", "00-01-01-Z"}, {"ECount", "3"}}, "rw_line_outside");
        Shot(window, "rw_correction");
        ExpectRegistration(CorrectionDocType);
        Click(window, "BtnOk");
    });
    EXPECT_EQ(Done(), 1'500);
    EXPECT_EQ(StockCountOf(Store, Spare), 27'000);
}

// Another workstation issues 1 of the 2 that the card needs after the stocks are read and before the card: the
// lines show what is left to issue beside the stock of the same moment, 2 beside 2,5 or 1 beside 1,5, never 1 beside
// the 2,5 that the issue has already taken from.
TEST_F(InternalIssues, TheOpenCardLinesAreOfOneMoment)
{
    WriteBefore("from commisionrequest R", [&] {
        const TFlowItem line = CardIssueLine(Order, Material, 1'000);
        Post({.DocType = TDocType::RW, .StockId = Store, .CommisionId = Order, .Lines = {line}});
    });
    const TAddInfoList lines = LoadOpenCardLines(Order, Store);
    EndWrites();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].StockHere - lines[0].Need, 500) << lines[0].StockHere << " beside " << lines[0].Need;
    EXPECT_EQ(Done(), 1'000);
}

TEST_F(InternalIssues, AReplacementServesTheCardAtItsRatioAlsoAfterReopeningTheLine)
{
    const QScopedValueRollback picker(PickCommisionReplacement, {[this](TId, TId) { return std::optional(Spare); }});
    ExpectDialog("TADocRW", [&](QWidget& window) {
        ExpectDialog("TAContentRW", [](QWidget& dialog) {
            Choose(dialog, "EScheme", "Zamiennik - lista");
            Click(dialog, "EItemBtn");
            EXPECT_EQ(TextOf(dialog, "ECount"), "4,000");
            Type(dialog, "ERepCount", "1,5");
            Shot(dialog, "rw_line_replacement");
            Click(dialog, "BtnOk");
        });
        Click(window, "BtnEdit");
        ExpectLine("TAContentRW", {});
        Click(window, "BtnEdit");
        EXPECT_EQ(Find<ListView<ShownLine>>(window, "VList").Rows().at(0).Hint,
                  "Zamiast 00-01-01-M (Indeks M) 1,500 szt\rniedomiar");
        ExpectRegistration(TDocType::RW);
        Click(window, "BtnOk");
    });
    EXPECT_TRUE(EditDocRWForCommision(Store, Order, TDocType::RW));
    EXPECT_EQ(Done(), 1'500);
    EXPECT_EQ(StockCountOf(Store, Spare), 27'000);
}

TEST_F(InternalIssues, StepWorkCentreAndDepositsNarrowTheAutomaticIssue)
{
    const TAddInfoList card{{.RequestId = 1, .Need = 5, .StockHere = 3},
                            {.RequestId = 2, .ParentWeight = 10, .ParentCode = "06-01-01-A", .Deposit = 1},
                            {.RequestId = 3, .ParentWeight = 20, .ParentCode = "06-02-01-B"}};
    const auto requests = [](const auto& lines) {
        QString ids;
        for (const auto& line : lines)
            ids += QString::number(line.RequestId);
        return ids;
    };
    EXPECT_EQ(requests(FilterCardLines(card, 10, "")), "12");
    EXPECT_EQ(requests(FilterCardLines(card, 0, "06-02")), "13");
    EXPECT_EQ(requests(AutomaticIssue(card, false)), "13");
    EXPECT_EQ(requests(AutomaticIssue(card, true)), "123");
    EXPECT_EQ(AutomaticIssue(card, true)[0].Count, 3);
}

TEST_F(InternalIssues, AnAdditionalIssueLeavesTheCardAlone)
{
    InDocument("TADocRWD", {TDocType::RWD, Store}, [&](QWidget& window) {
        EXPECT_FALSE(IsEnabled(window, "BtnAdd"));
        ChooseOrder(window);
        AddLine(window, "TAContentRWD", {{"EItem", "00-01-01-M"}, {"ECount", "1"}}, "rwd_line");
        ExpectRegistration(TDocType::RWD);
        Click(window, "BtnOk");
        Shot(window, "rwd");
    });
    EXPECT_EQ(Done(), 0);
    EXPECT_EQ(StockCountOf(Store, Material), 1'500);
}
