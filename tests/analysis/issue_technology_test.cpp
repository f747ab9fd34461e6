#include "analysis/production/issue_technology_rows.h"
#include "entries/analyses.h"
#include "production/bindings.h"
#include "stock_analysis_test.h"
#include "support/production.h"
#include "support/ui/dialog_script.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"

#include <QLineEdit>
#include <QTreeView>

namespace {

ItemLabel Label(TId id, const QString& code, TIndexKind kind = TIndexKind::RawMaterial)
{
    return {.Id = id, .Code = code, .Name = code, .UnitCode = "kg", .Kind = kind};
}

const ItemLabel M = Label(1, "M");
const ItemLabel S = Label(2, "S");
const ItemLabel O = Label(3, "O", TIndexKind::Operation);

// "norm code:count | issued code:count", a side without an item empty.
QStringList Shown(const std::vector<TCommisionFlowRow>& rows)
{
    QStringList shown;
    for (const TCommisionFlowRow& row : rows)
        shown << (row.Norm ? row.Norm->Code + ":" + QString::number(row.NormCount) : QString()) + " | " +
                     (row.Issued ? row.Issued->Code + ":" + QString::number(row.IssuedCount) : QString());
    return shown;
}

IssuedLine Rw(const ItemLabel& item, TQuantity count, std::optional<ItemLabel> required = {}, qint64 nominator = 0,
              qint64 denominator = 0)
{
    return {.Item = item,
            .DocType = TDocType::RW,
            .Disposed = count,
            .Actual = count,
            .Required = required,
            .Nominator = nominator,
            .Denominator = denominator};
}

} // namespace

TEST(CommisionFlowRows, SetsEachIssueBesideItsCardLineAndAddsWhatIsStillLacking)
{
    const struct {
        const char* Case;
        std::vector<TAddRecord> Card;
        std::vector<IssuedLine> Issued;
        bool DifferencesOnly;
        QStringList Rows;
    } cases[] = {
        {"issued as the card asks", {{M, 10'000, 10'000}}, {Rw(M, 10'000, M)}, false, {"M:10000 | M:10000"}},
        {"and hidden among the differences only", {{M, 10'000, 10'000}}, {Rw(M, 10'000, M)}, true, {}},
        {"a substitute at 2 for 1", {{M, 6'000, 6'000}}, {Rw(S, 3'000, M, 2, 1)}, true, {"M:6000 | S:3000"}},
        {"a part issued leaves the rest",
         {{M, 10'000, 4'000}},
         {Rw(M, 4'000, M)},
         false,
         {"M:4000 | M:4000", "M:6000 | "}},
        {"outside the card, nothing issued is left out", {}, {Rw(S, 2'000), Rw(S, 0)}, false, {" | S:2000"}},
        {"a ratio without a denominator counts as none",
         {{M, 3'000, 3'000}},
         {Rw(S, 3'000, M, 2, 0)},
         false,
         {"M:3000 | S:3000"}},
        {"what the PPN gave back raises the operation's issue",
         {{O, 2'500, 0}},
         {{.Item = O, .DocType = TDocType::PPN, .Disposed = 500, .Actual = 2'000, .Required = O}},
         false,
         {"O:1500 | O:1500", "O:1000 | "}},
        {"an RWD issues what it realised",
         {{M, 5'000, 5'000}},
         {{.Item = M, .DocType = TDocType::RWD, .Disposed = 2'000, .Actual = 5'000, .Required = M}},
         false,
         {"M:5000 | M:5000"}},
        // 0,001 at 3 for 2 is 0,0015, rounded half away from zero.
        {"a converted norm rounds half away from zero", {{M, 2, 2}}, {Rw(S, 1, M, 3, 2)}, false, {"M:2 | S:1"}},
        {"a line of a reduced issue that nothing is left of",
         {{M, 5'000, 0}},
         {Rw(M, 0, M)},
         false,
         {"M:0 | ", "M:5000 | "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(CommisionFlowRows(c.Card, c.Issued, c.DifferencesOnly)), c.Rows) << c.Case;
}

namespace {

// P's card for 1: 2,5 kg of M and 0,25 h of O. An order for 10 got 20 kg of M on two RW lines and 1 kg of X beyond its
// card.
class CommisionFlow : public StockAnalysisTest {
protected:
    void SetUp() override
    {
        StockAnalysisTest::SetUp();
        SetValuation(TIndexKind::RawMaterial, TValuation::Fifo);
        const TId sur = StockOf(TStockType::SUR);
        const TId p = AddItem({.Kind = TIndexKind::Product, .Code = "P", .Name = "Wyrób P"});
        M = AddItem({.Kind = TIndexKind::RawMaterial, .Code = "M", .Name = "Blacha", .Unit = "kg"});
        const TId x = AddItem({.Kind = TIndexKind::RawMaterial, .Code = "X", .Name = "Drut", .Unit = "kg"});
        const TId o = AddItem({.Kind = TIndexKind::Operation, .Code = "O", .Name = "Gięcie", .Unit = "h"});
        AddCard(p, {{.ItemId = M, .Count = 2'500}, {.ItemId = o, .Count = 250, .Pmr = TPmr::Employee}});
        Order = AddCommision({.ProductId = p, .Count = 10'000});
        Receive(sur, M, 30'000, 41'000);
        Receive(sur, x, 1'000, 30'000);
        Post({.DocType = TDocType::RW,
              .StockId = sur,
              .CommisionId = Order,
              .Lines = {CardIssueLine(Order, M, 12'000), CardIssueLine(Order, M, 8'000), LineOf(x, 1'000)}});
    }

    TId M = 0;
    TId Order = 0;
};

} // namespace

TEST_F(CommisionFlow, ShowsTheIssuesOfTheChosenOrderBesideItsCard)
{
    QWidget& window = Open(TMenuItem::CommisionFlow, "TACommisionFlow");
    EXPECT_TRUE(ListLines(window).empty());
    ChooseEntry(window, "ECommision", "ZP-2600001-A");
    FlushTimers();
    // Sorted by the card's name: the lines outside the card first.
    EXPECT_EQ(ListLines(window),
              Lines({" |  |  |  | 00-01-01-X | Drut | kg | 1,000",
                     "00-01-01-M | Blacha | kg | 12,000 | 00-01-01-M | Blacha | kg | 12,000",
                     "00-01-01-M | Blacha | kg | 8,000 | 00-01-01-M | Blacha | kg | 8,000",
                     "00-01-01-M | Blacha | kg | 5,000 |  |  |  | ", "06-01-01-O | Gięcie | h | 2,500 |  |  |  | "}));
    EXPECT_TRUE(RowStyle(window, "Drut", 7).Bold);
    EXPECT_FALSE(RowStyle(window, "12,000", 4).Bold);
    // Both codes keep their fixed width.
    EXPECT_EQ(Find<QTreeView>(window, "VList").columnWidth(0), 166);
    EXPECT_EQ(Find<QTreeView>(window, "VList").columnWidth(4), 166);
    Shot(window, "issue-technology");

    // A reload focuses the item focused before, though its row has moved.
    FocusRow(window, "Gięcie");
    Click(window, "BtnGroup");
    FlushTimers();
    EXPECT_EQ(FocusedLine(window), "06-01-01-O | Gięcie | h | 2,500 |  |  |  | ");
    Click(window, "BtnDiffOnly");
    FlushTimers();
    EXPECT_EQ(ListLines(window),
              Lines({" |  |  |  | 00-01-01-X | Drut | kg | 1,000", "00-01-01-M | Blacha | kg | 5,000 |  |  |  | ",
                     "06-01-01-O | Gięcie | h | 2,500 |  |  |  | "}));
}

// The look-up offers the orders of the first three kinds, but its chooser takes any order: a contractor's, and a
// service order too.
TEST_F(CommisionFlow, TheChooserTakesEveryOrder)
{
    AddCommision({.Kind = TCommType::Service, .Code = "SERW"});
    AddCommision({.Code = "OBCE", .AgentId = AddAgent("KOOP", "Kooperant")});
    BindProductionEntries();
    QWidget& window = Open(TMenuItem::CommisionFlow, "TACommisionFlow");
    ExpectDialog("TACommisions", [](QWidget& picker) {
        for (const char* code : {"A", "SERW", "OBCE"}) {
            FocusRow(picker, code);
            EXPECT_TRUE(IsEnabled(picker, "BtnOk")) << code;
        }
    });
    Click(window, "ECommisionBtn");
}

// The locked order's button opens the order itself, and hands the focus back to the field with its text selected.
TEST_F(CommisionFlow, TheOrderHubLocksItsOrder)
{
    BindProductionEntries();
    ExpectDialog("TACommisionFlow", [this](QWidget& window) {
        FlushTimers();
        EXPECT_EQ(TextOf(window, "ECommision"), "ZP-2600001-A");
        EXPECT_EQ(ListLines(window).size(), 5u);
        const auto& order = Find<QLineEdit>(window, "ECommision");
        EXPECT_TRUE(order.isReadOnly());
        EXPECT_FALSE(order.focusPolicy() & Qt::TabFocus);
        ExpectDialog("TACommisionEdit", [](QWidget& editor) { Press(editor, Qt::Key_Escape); });
        Focus(window, "ECommision");
        Press(window, Qt::Key_F2);
        EXPECT_EQ(FocusedName(window), "ECommision");
        EXPECT_EQ(order.selectedText(), "ZP-2600001-A");
        // Saved there, the order shows its number as it stands now, though another workstation changed it.
        Execute("update commision set Code='PILNE'");
        ExpectDialog("TACommisionEdit", [](QWidget& editor) {
            Type(editor, "EExInfo", "Pilne");
            Click(editor, "BtnOk");
        });
        Press(window, Qt::Key_F2);
        EXPECT_EQ(order.text(), "ZP-2600001-PILNE");
        Press(window, Qt::Key_Escape);
    });
    ExecuteCommisionFlow(Order);
    // The menu's window opens on the order shown last.
    QWidget& window = Open(TMenuItem::CommisionFlow, "TACommisionFlow");
    EXPECT_EQ(TextOf(window, "ECommision"), "ZP-2600001-PILNE");
}
