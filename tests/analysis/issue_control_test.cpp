#include "analysis/production/issue_control_entries.h"
#include "entries/analyses.h"
#include "entries/production.h"
#include "stock_analysis_test.h"
#include "support/production.h"
#include "support/ui/dialog_script.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"

#include <QScopedValueRollback>
#include <QTreeView>

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum TIndexKind;
using enum TDocType;

constexpr TId M = 1;
constexpr TId O = 2;
constexpr TId N = 3;

CommisionFlowLine Line(TDocType type, TId item, TQuantity actual, TMoney price = 0, TQuantity disposed = 0,
                       TIndexKind kind = RawMaterial)
{
    return {.DocType = type,
            .Kind = kind,
            .VocabularyId = item,
            .ActualCount = actual,
            .DisposedCount = disposed,
            .Price = price};
}

} // namespace

TEST(IssueControlEntries, CollectsTheEntriesOfEachKind)
{
    const auto all = [](TIssueControl kind) { return IssueControlKinds(kind, true, true, true); };
    const std::vector<IssueControlRequest> card{
        {M, RawMaterial, 10'000, 12'000}, {O, Operation, 10'000, 0}, {O, Operation, 3'000, 0}, {N, Tool, 1'000, 0}};
    const struct {
        const char* Case;
        TIssueControl Kind;
        TIndexKinds Kinds;
        std::vector<CommisionFlowLine> Lines;
        std::vector<IssueControlEntry> Entries;
    } cases[] = {
        {"the card as it stands, without tools",
         TIssueControl::Cost,
         IssueControlKinds(TIssueControl::Cost, false, false, true),
         {},
         {{M, 10'000}, {O, 10'000}, {O, 3'000}}},
        // 4 and then 7 of 10 leave nothing, and the 1 left over goes to the next line of the operation.
        {"each RPN line taken once, over the operation's lines in order",
         TIssueControl::NotIssued,
         all(TIssueControl::NotIssued),
         {Line(RPN, O, 4'000), Line(RPN, O, 7'000)},
         {{M, -2'000}, {O, 0}, {O, 2'000}, {N, 1'000}}},
        {"an RW of 5 and a ZW of 2 at one price net; at another price they stay apart",
         TIssueControl::Issued,
         all(TIssueControl::Issued),
         {Line(RW, M, 5'000, 40'000), Line(ZW, M, 2'000, 40'000), Line(RW, M, 1'000, 41'000),
          Line(RPN, O, 2'000, 365'000, 0, Operation)},
         {{M, 0, 40'000}, {M, 3'000, 40'000}, {M, 1'000, 41'000}}},
        {"beyond the card: what a PPN gave back, and what the others disposed of",
         TIssueControl::BeyondCard,
         all(TIssueControl::BeyondCard),
         {Line(PPN, M, 3'000, 40'000, 1'000), Line(RW, M, 5'000, 41'000, 4'000), Line(ZW, M, 1'000, 41'000)},
         {{M, 2'000, 40'000}, {M, 4'000, 41'000}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IssueControlEntries(c.Kind, c.Kinds, card, c.Lines), c.Entries) << c.Case;
}

// A product needed 2 whose card for 1 holds 3 of a semi-product and a tool, the semi-product's card for 2 holding 4 of
// a raw material: 12 of the raw material, the tool only when asked for.
TEST(IssueControlEntries, ExpandsThroughTheCardsWithTheItemFilter)
{
    constexpr TId product = 10, semi = 11, raw = 12, tool = 13;
    const ExplosionCards cards{
        {product, {.Count = 1, .Lines = {{semi, 3'000, 0, SemiProduct}, {tool, 1'000, 0, Tool}}}},
        {semi, {.Count = 2, .Lines = {{raw, 4'000, 0, RawMaterial}}}},
    };
    const std::vector<IssueControlEntry> entries{{product, 2'000}};
    EXPECT_EQ(ExpandIssueControl(entries, cards, IssueControlKinds(TIssueControl::Cost, false, false, false)),
              (std::vector<IssueControlEntry>{{product, 0}, {semi, 0}, {raw, 12'000}}));
    EXPECT_EQ(ExpandIssueControl(entries, cards, IssueControlKinds(TIssueControl::Cost, true, false, false)),
              (std::vector<IssueControlEntry>{{product, 0}, {semi, 0}, {tool, 2'000}, {raw, 12'000}}));

    const ExplosionCards loop{{product, {.Count = 1, .Lines = {{semi, 1'000, 0, SemiProduct}}}},
                              {semi, {.Count = 1, .Lines = {{product, 1'000, 0, Product}}}}};
    EXPECT_EQ(ExpandIssueControl(entries, loop, IssueControlKinds(TIssueControl::Cost, false, false, false)).error(),
              "Zapętlenie Kart Technologicznych");
}

namespace {

// The walk-through: P's card for 1 holds 2,5 kg of M and 0,25 h of O; PZ 30 kg of M at 4,10; an order for 10; RW 25 kg.
class IssueControl : public StockAnalysisTest {
protected:
    void SetUp() override
    {
        StockAnalysisTest::SetUp();
        SetValuation(TIndexKind::RawMaterial, TValuation::Fifo);
        const TId sur = StockOf(TStockType::SUR);
        const TId p = AddItem({.Kind = Product, .Code = "P", .Name = "Wyrób P"});
        Material = AddItem({.Kind = RawMaterial, .Code = "M", .Name = "Blacha", .Unit = "kg"});
        AddItem({.Kind = Operation, .Code = "O", .Name = "Gięcie", .Unit = "h", .Price = 400'000});
        const TId o = SelectValue("select Id from vocabulary4 where Code='O'");
        AddCard(p, {{.ItemId = Material, .Count = 2'500}, {.ItemId = o, .Count = 250, .Pmr = TPmr::Employee}});
        Order = AddCommision({.ProductId = p, .Count = 10'000});
        Receive(sur, Material, 30'000, 41'000);
        const TFlowItem line = CardIssueLine(Order, Material, 25'000);
        Issue = Post({.DocType = TDocType::RW, .StockId = sur, .CommisionId = Order, .Lines = {line}});
    }

    TId Material = 0;
    TId Order = 0;
    TId Issue = 0;
};

} // namespace

TEST_F(IssueControl, ValuesWhatTheOrderNeedsAndWhatItGot)
{
    QWidget& window = Open(TMenuItem::AnalizeCommision, "TAAnalizeCommision");
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    ChooseEntry(window, "ECommision", "ZP-2600001-A");
    Click(window, "BtnFilterRR");
    FlushTimers();
    // The card at the average stock price of M (4,10 of what is left) and the record price of O.
    EXPECT_EQ(ListLines(window), Lines({"00-01-01-M | Blacha | kg | 25,000 | 4,1000 | 102,5000",
                                        "06-01-01-O | Gięcie | h | 2,500 | 40,0000 | 100,0000"}));
    EXPECT_EQ(TextOf(window, "ESum"), "202,5000");

    // The sum stands empty from a change of a filter until a reload finds rows.
    Choose(window, "EKind", "Rzeczywiste rozchody");
    EXPECT_EQ(TextOf(window, "ESum"), "");
    FlushTimers();
    EXPECT_EQ(TextOf(window, "ESum"), "102,5000");
    EXPECT_FALSE(IsEnabled(window, "EPrice"));
    EXPECT_FALSE(IsChecked(window, "BtnFilterRR"));
    EXPECT_EQ(ListLines(window), Lines({"00-01-01-M | Blacha | kg | 25,000 | 4,1000 | 102,5000"}));
    Shot(window, "issue-control");
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"Rzeczywiste wydania na zlecenie", "Zlecenie: ZP-2600001-A",
                                "Otwarto: " + FormatDate(GetSystemDate()), "Bez narzędzi, Bez usług, Bez operacji",
                                "Indeks Nazwa J.m. Ilość Cena Wartość", "00-01-01-M Blacha kg 25,000 4,1000 102,5000",
                                "Razem: 102,5000"}));
    printout.Shot("issue-control");

    // Nothing is lacking once all of M is issued, and nothing was issued beyond the card.
    Choose(window, "EKind", "Nie rozchodowano");
    FlushTimers();
    EXPECT_TRUE(IsEnabled(window, "EPrice"));
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_EQ(TextOf(window, "ESum"), "");
    Choose(window, "EKind", "Rozchody ponad normę");
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
}

TEST_F(IssueControl, TheOrderHubLocksItsOrder)
{
    ExpectDialog("TAAnalizeCommision", [](QWidget& window) {
        FlushTimers();
        EXPECT_EQ(TextOf(window, "ECommision"), "ZP-2600001-A");
        EXPECT_EQ(ListLines(window).size(), 1u);
        Press(window, Qt::Key_Escape);
    });
    ExecuteAnalizeCommision(Order);
}

// A line that a correction of the RW adds beyond the card counts once, though both documents belong to the order.
TEST_F(IssueControl, ALineAddedByACorrectionCountsOnce)
{
    const TId wire = AddItem({.Kind = RawMaterial, .Code = "X", .Name = "Drut", .Unit = "kg"});
    Receive(StockOf(TStockType::SUR), wire, 5'000, 30'000);
    Correct(Issue, {LineOf(wire, 1'000)});
    QWidget& window = Open(TMenuItem::AnalizeCommision, "TAAnalizeCommision");
    ChooseEntry(window, "ECommision", "ZP-2600001-A");
    Choose(window, "EKind", "Rozchody ponad normę");
    FlushTimers();
    EXPECT_EQ(ListLines(window), Lines({"00-01-01-X | Drut | kg | 1,000 | 3,0000 | 3,0000"}));
    Choose(window, "EKind", "Rzeczywiste rozchody");
    FlushTimers();
    EXPECT_EQ(ListLines(window), Lines({"00-01-01-M | Blacha | kg | 25,000 | 4,1000 | 102,5000",
                                        "00-01-01-X | Drut | kg | 1,000 | 3,0000 | 3,0000"}));
}

// The kinds take the expansion and the price choice away and give them back; a row without a price shows it in red.
TEST_F(IssueControl, TheKindsGiveBackTheirChoicesAndTheRowsShowTheirKinds)
{
    QWidget& window = Open(TMenuItem::AnalizeCommision, "TAAnalizeCommision");
    EXPECT_EQ(Find<QTreeView>(window, "VList").columnWidth(0), 166) << "the code's fixed width";
    EXPECT_FALSE(IsValid(window, "ECommision")) << "no order chosen";
    ChooseEntry(window, "ECommision", "ZP-2600001-A");
    EXPECT_TRUE(IsValid(window, "ECommision"));
    Execute("update vocabulary4 set Price=0 where Code='M'");
    Click(window, "BtnFilterRR");
    Click(window, "BtnExpand");
    Choose(window, "EPrice", "Ostatniej");
    FlushTimers();
    // M's catalogue price is taken away: 0 in red and a value of 0; O at 40,00 for 2,5 h.
    EXPECT_EQ(ListLines(window), Lines({"00-01-01-M | Blacha | kg | 25,000 | 0,0000 | 0,0000",
                                        "06-01-01-O | Gięcie | h | 2,500 | 40,0000 | 100,0000"}));
    EXPECT_EQ(TextOf(window, "ESum"), "100,0000");
    EXPECT_EQ(RowStyle(window, "00-01-01-M", 4).Color, QColor(Qt::red));
    EXPECT_EQ(RowStyle(window, "06-01-01-O", 4).Color, QColor());
    EXPECT_EQ(RowStyle(window, "06-01-01-O", 0).Color, QColor(128, 0, 128));
    EXPECT_EQ(RowStyle(window, "06-01-01-O", 1).Color, QColor(128, 0, 128));
    // No sorting by a click on a title.
    ClickTitle(window, "Nazwa");
    ClickTitle(window, "Nazwa");
    EXPECT_EQ(ListCells(window, "Indeks"), Lines({"00-01-01-M", "06-01-01-O"}));
    Shot(window, "issue-control-cost");
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(
        printout.Reads({"Wstępny koszt zlecenia", "Wg ceny: Ostatniej", "Bez narzędzi, Bez usług, Z operacjami",
                        "(Pół)wyroby rozwinięte", "00-01-01-M Blacha kg 25,000 0,0000 0,0000", "Razem: 100,0000"}));
    printout.Shot("issue-control-cost");

    Choose(window, "EKind", "Rzeczywiste rozchody");
    EXPECT_EQ(CaptionColorOf(window, "VList"), QColor(0xFF, 0x00, 0x00)) << "stale until the reload";
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    EXPECT_FALSE(IsEnabled(window, "BtnExpand"));
    EXPECT_FALSE(IsChecked(window, "BtnExpand"));
    EXPECT_FALSE(IsEnabled(window, "EPrice"));
    EXPECT_EQ(TextOf(window, "EPrice"), "");
    EXPECT_FALSE(IsEnabled(window, "BtnFilterRR"));
    FlushTimers();
    Choose(window, "EKind", "Wstępny koszt");
    EXPECT_TRUE(IsEnabled(window, "BtnExpand"));
    EXPECT_TRUE(IsChecked(window, "BtnExpand"));
    EXPECT_EQ(TextOf(window, "EPrice"), "Ostatniej");
    EXPECT_TRUE(IsEnabled(window, "BtnFilterRR"));
    EXPECT_FALSE(IsChecked(window, "BtnFilterRR"));

    // The kind and the price choice are kept for the next opening.
    Press(window, Qt::Key_Escape);
    QWidget& again = Open(TMenuItem::AnalizeCommision, "TAAnalizeCommision");
    EXPECT_EQ(TextOf(again, "EKind"), "Wstępny koszt");
    EXPECT_EQ(TextOf(again, "EPrice"), "Ostatniej");
}

// The order's menu starts at all the orders; each of its entries narrows the look-up and the chooser, which it opens.
TEST_F(IssueControl, TheOrdersMenuNarrowsAllTheOrdersToTheOpenOrTheClosedOnes)
{
    const TId product = SelectValue("select Id from vocabulary4 where Code='P'");
    const TId closed = AddCommision({.ProductId = product, .Count = 1'000, .Code = "B", .CloseDate = GetSystemDate()});
    const QString open = GetCommisionNumber(Order);
    std::vector<std::pair<bool, bool>> accepted;
    const QScopedValueRollback restorePicker(PickCommision);
    PickCommision = [&](TId, const std::function<bool(const CommisionChoice&)>& accepts) {
        accepted.emplace_back(accepts({.Closed = false}), accepts({.Closed = true}));
        return std::optional<TId>();
    };
    QWidget& window = Open(TMenuItem::AnalizeCommision, "TAAnalizeCommision");
    EXPECT_THAT(EntriesOf(window, "ECommision"), UnorderedElementsAre(open, GetCommisionNumber(closed)));
    Focus(window, "ECommision");
    Press(window, Qt::Key_F2);
    ChooseMode(window, "ECommision", "&Otwarte");
    EXPECT_THAT(EntriesOf(window, "ECommision"), ElementsAre(open));
    ChooseMode(window, "ECommision", "&Zamknięte");
    EXPECT_THAT(EntriesOf(window, "ECommision"), ElementsAre(GetCommisionNumber(closed)));
    EXPECT_EQ(FocusedName(window), "ECommision");
    EXPECT_THAT(accepted, ElementsAre(std::pair(true, true), std::pair(true, false), std::pair(false, true)));
}
