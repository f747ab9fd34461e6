#include "analysis/frame/analysis_filters.h"
#include "data/orders/supplier_order_status.h"
#include "entries/analyses.h"
#include "entries/orders.h"
#include "sales_analysis_test.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"
#include "ui/lists/cell_delegate.h"

#include <QSplitter>
#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SupplierOrderStatus, FollowsTheLinesTheDatesAndTheDelay)
{
    using P = TSupplierProgress;
    using S = TSupplierStatus;
    const struct {
        const char* Story;
        SupplierOrderFacts Facts;
        qint64 Delay;
        P Progress;
        S Status;
    } cases[] = {
        {"no lines", {}, 0, P::Empty, S::Empty},
        {"neither sent nor confirmed", {.Ordered = 5, .Lacking = true}, 0, P::OpenNotSend, S::OpenNotSend},
        {"sent", {.Ordered = 5, .Lacking = true, .SendDate = 10}, 0, P::OpenSend, S::OpenSend},
        {"confirmed",
         {.Ordered = 5, .Lacking = true, .SendDate = 10, .AcceptDate = 20},
         0,
         P::SendConfirmed,
         S::SendConfirmed},
        {"confirmed and late",
         {.Ordered = 5, .Lacking = true, .SendDate = 10, .AcceptDate = 20},
         3,
         P::SendConfirmed,
         S::Expired},
        {"confirmed unsent and late",
         {.Ordered = 5, .Lacking = true, .AcceptDate = 20},
         1,
         P::ConfirmedNotSend,
         S::Expired},
        {"confirmed unsent",
         {.Ordered = 5, .Lacking = true, .AcceptDate = 20},
         0,
         P::ConfirmedNotSend,
         S::ConfirmedNotSend},
        {"received in part, late",
         {.Ordered = 5, .Received = 2, .Lacking = true, .AcceptDate = 20},
         2,
         P::InWay,
         S::InWayExpired},
        // 10 ordered, 4 received on one line and 12 of 5 on another: still in progress.
        {"one line beyond its quantity", {.Ordered = 15, .Received = 16, .Lacking = true}, 0, P::InWay, S::InWay},
        {"all received, early", {.Ordered = 5, .Received = 5, .AcceptDate = 20}, -2, P::Closed, S::Closed},
        {"all received, late", {.Ordered = 5, .Received = 5, .AcceptDate = 20}, 4, P::Closed, S::ClosedExpired},
    };
    for (const auto& [story, facts, delay, progress, status] : cases) {
        EXPECT_EQ(SupplierProgressOf(facts), progress) << story;
        EXPECT_EQ(SupplierStatusOf(SupplierProgressOf(facts), delay), status) << story;
    }
    // Done: to the last receipt; open: to today; without a confirmed date none.
    EXPECT_EQ(SupplierOrderDelay(true, 100, 104, 200), 4);
    EXPECT_EQ(SupplierOrderDelay(true, 100, 0, 200), 0);
    EXPECT_EQ(SupplierOrderDelay(false, 100, 99, 97), -3);
    EXPECT_EQ(SupplierOrderDelay(false, 0, 0, 200), 0);
}

namespace {

class SupplierOrderState : public SalesAnalysisTest {
protected:
    static QWidget& Open() { return SalesAnalysisTest::Open(TMenuItem::AnalizeSuppliers, "TAAnalizeSuppliers"); }

    // 1: 10 T at 12,34 with 4 received, 2 reserved on it, and 5 W at 2,00 with 12 received, confirmed for today.
    // 2: no lines. 3: 100 T at 5 000,00 confirmed five days ago, nothing received. 4: 3 W received in full on a PZ,
    // confirmed three days before it.
    void OrderTheStory()
    {
        W = AddItem({.Kind = TIndexKind::Goods, .Code = "W", .Name = "Wkręt", .Groups = "01-02-04"});
        const TId supplier = AddAgent("HURT", "Hurtownia");
        First = AddExOrder(supplier, {{T, 10'000, 123'400}, {W, 5'000, 20'000}});
        Execute("update exorderrequest set Done=if(VocabularyId=%d,4000,12000) where OrderId=%d", T, First);
        Execute("update exordercard set AcceptDate=%d where Id=%d", Today(), First);
        AddReservation(
            {.OrderId = AddOrder(Alfa, {{T, 2'000, 0}}), .ExOrderId = First, .VocabularyId = T, .Count = 2'000});
        Empty = AddExOrder(supplier, {});
        Late = AddExOrder(supplier, {{T, 100'000, 50'000'000}});
        Execute("update exordercard set AcceptDate=%d where Id=%d", Today() - 5, Late);
        Received = AddExOrder(supplier, {{W, 3'000, 20'000}});
        const TId receipt = Receive(StockOf(TStockType::HAN), W, 3'000, 20'000);
        Execute("insert into exordercontent select F.Id,%d,%d from flow F where F.DocumentId=%d", supplier, Received,
                receipt);
        Execute("update exorderrequest set Done=3000 where OrderId=%d", Received);
        ReceiptDate = SelectValue("select DocDate from document where Id=%d", receipt);
        Execute("update exordercard set AcceptDate=%d where Id=%d", ReceiptDate - 3, Received);
    }

    TId W = 0;
    TId First = 0;
    TId Empty = 0;
    TId Late = 0;
    TId Received = 0;
    TDay ReceiptDate = 0;
};

} // namespace

TEST_F(SupplierOrderState, ShowsHowTheOrdersAndTheirLinesStand)
{
    OrderTheStory();
    QWidget& window = Open();
    // Open orders: the first is in progress though more was received than ordered in all.
    EXPECT_THAT(ListCells(window, "Numer", "VOrder"), ElementsAre("1", "2", "3"));
    EXPECT_THAT(ListCells(window, "Status", "VOrder"), ElementsAre("w toku", "puste", "opóźnione"));
    EXPECT_THAT(ListCells(window, "Opóźnienie", "VOrder"), ElementsAre("", "", "5"));
    EXPECT_EQ(window.minimumSize(), QSize(790, 350));
    // "Zaznacz wszystko" stands among the filters, above the orders.
    const auto top = [&](const char* name) { return FindWidget(window, name).mapTo(&window, QPoint()).y(); };
    EXPECT_LT(top("BtnTickAll"), top("VOrder"));
    EXPECT_EQ(AlignmentOf(window, "Numer", "VOrder"), "left");
    EXPECT_EQ(AlignmentOf(window, "Numer"), "left");
    EXPECT_TRUE(RowStyle(window, "3", 6, "VOrder").Bold);
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_EQ(TextOf(window, "CValut"), "");

    Click(window, "BtnFilterC"); // open and closed
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Status", "VOrder"),
                ElementsAre("w toku", "puste", "opóźnione", "zamknięte opóźnione"));
    EXPECT_THAT(ListCells(window, "Ostatni PZ", "VOrder"),
                ElementsAre("", "", "", FormatDate(ReceiptDate).toStdString()));
    EXPECT_THAT(ListCells(window, "Opóźnienie", "VOrder"), ElementsAre("", "", "5", "3"));

    // 10 × 12,34 = 123,4000 with 6 × 12,34 = 74,0400 to come; 5 × 2,00 = 10,0000 with nothing to come.
    TickRow(window, "1", "VOrder");
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Indeks"), ElementsAre("01-02-03-T", "01-02-04-W"));
    EXPECT_THAT(ListCells(window, "Przeznaczono"), ElementsAre("2,000 szt", ""));
    EXPECT_THAT(ListCells(window, "W drodze"), ElementsAre("6,000", ""));
    EXPECT_THAT(ListCells(window, "Status"), ElementsAre("w toku", "zamknięte"));
    EXPECT_EQ(TextOf(window, "ESumCnt").replace(QChar::Nbsp, ' '), "133,4000");
    EXPECT_EQ(TextOf(window, "ESumDif").replace(QChar::Nbsp, ' '), "74,0400");
    EXPECT_EQ(TextOf(window, "CValut"), "PLN");
    // The longest status fits its column in either list, however many columns share the width.
    window.resize(800, window.height());
    for (const char* name : {"VOrder", "VList"}) {
        const auto& list = Find<ListViewBase>(window, name);
        int status = 0;
        while (list.model()->headerData(status, Qt::Horizontal).toString() != "Status")
            ++status;
        const QFontMetrics letters(CellFont(list.font(), {.Bold = true, .FixedPitch = true}));
        EXPECT_GE(list.columnWidth(status), letters.horizontalAdvance("zamknięte opóźnione")) << name;
    }

    // F7 shows the order of the focused line; Space does not.
    std::vector<TId> shown;
    const auto bound = ExecuteExOrderContain;
    ExecuteExOrderContain = [&](TId orderId) { shown.push_back(orderId); };
    FocusRow(window, "01-02-04-W");
    Press(window, Qt::Key_Space);
    EXPECT_THAT(shown, IsEmpty());
    Press(window, Qt::Key_F7);
    ExecuteExOrderContain = bound;
    EXPECT_THAT(shown, ElementsAre(First));

    // Beyond 32 bits: 100 × 5 000,00.
    TickRow(window, "3", "VOrder");
    FlushTimers();
    EXPECT_EQ(TextOf(window, "ESumCnt").replace(QChar::Nbsp, ' '), "500 133,4000");
    Shot(window, "supplier_order_state");

    // The line's own unit, the supplier's code of the item and the last receipt of the line; by order, an order's
    // lines by item.
    const TId box = TId(Insert("insert into unit set Code='kar', ExtCode='', Name='Kartony', Enabled=1"));
    Execute("update exorderrequest set UnitId=%d where OrderId=%d", box, Received);
    Execute("insert into sign set VocabularyId=%d, AgentId=(select AgentId from exordercard where Id=%d),"
            " Sign='WK-7'",
            W, First);
    TickRow(window, "4", "VOrder");
    Click(window, "BtnFilterC");
    Click(window, "BtnFilterC");
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Numer"), ElementsAre("1", "1", "3", "4"));
    EXPECT_THAT(ListCells(window, "Indeks"), ElementsAre("01-02-03-T", "01-02-04-W", "01-02-03-T", "01-02-04-W"));
    EXPECT_THAT(ListCells(window, "J.m."), ElementsAre("szt", "szt", "szt", "kar"));
    EXPECT_THAT(ListCells(window, "Kod u dostawcy"), ElementsAre("", "WK-7", "", "WK-7"));
    EXPECT_THAT(ListCells(window, "Ostatni PZ"), ElementsAre("", "", "", FormatDate(ReceiptDate).toStdString()));
    EXPECT_THAT(ListCells(window, "Status"), ElementsAre("w toku", "zamknięte", "opóźnione", "zamknięte opóźnione"));
    TickRow(window, "4", "VOrder");

    // Two currencies leave the sums without a figure.
    Execute("update exordercard set ValutId=%d where Id=%d", AddValut("EUR"), Late);
    Click(window, "BtnFilterC");
    Click(window, "BtnFilterC");
    FlushTimers();
    EXPECT_EQ(TextOf(window, "ESumCnt"), "różne waluty");
    EXPECT_EQ(TextOf(window, "CValut"), "");

    // A mask that matches no line empties the lines; until then the last ones may be exported.
    Type(window, "EIndex", "09");
    EXPECT_TRUE(IsEnabled(window, "BtnExport"));
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_FALSE(IsEnabled(window, "BtnExport"));

    // Under "Zamknięte" alone an empty order is not listed.
    Click(window, "BtnFilterA");
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Numer", "VOrder"), ElementsAre("4"));
}

// The bar between the lists is dragged up, a third of a row past each of four, three, two and one orders: each time
// the orders' list shows that many whole rows.
TEST_F(SupplierOrderState, TheBarStopsAtWholeOrderRowsDownToOne)
{
    OrderTheStory();
    QWidget& window = Open();
    Click(window, "BtnFilterC");
    FlushTimers();
    auto& splitter = *window.findChild<QSplitter*>();
    auto& orders = Find<ListViewBase>(window, "VOrder");
    ASSERT_EQ(orders.Count(), 4);
    const int row = orders.RowHeight();
    for (const int rows : {4, 3, 2, 1}) {
        QTest::mousePress(splitter.handle(1), Qt::LeftButton);
        const QList<int> sizes = splitter.sizes();
        const int dragged = sizes[0] - orders.viewport()->height() + rows * row + row / 3;
        splitter.setSizes({dragged, sizes[0] + sizes[1] - dragged});
        Q_EMIT splitter.splitterMoved(dragged, 1);
        QTest::mouseRelease(splitter.handle(1), Qt::LeftButton);
        Settle();
        EXPECT_EQ(orders.viewport()->height(), rows * row) << rows << " rows";
    }
}

// A database error while the orders are read is shown; the orders' list is left empty under a red caption, and the
// next change of a filter reads them again, ticked as they were.
TEST_F(SupplierOrderState, ADatabaseErrorLeavesTheOrdersEmptyUntilTheNextReload)
{
    OrderTheStory();
    QWidget& window = Open();
    TickRow(window, "1", "VOrder");
    FlushTimers();
    Execute("rename table exorderrequest to exorderrequest_gone");
    ExpectMessage("exorderrequest");
    Click(window, "BtnFilterC");
    FlushTimers();
    EXPECT_TRUE(ListLines(window, "VOrder").empty());
    EXPECT_EQ(CaptionColorOf(window, "VOrder"), StaleListRed);
    EXPECT_FALSE(IsEnabled(window, "BtnExport"));

    Execute("rename table exorderrequest_gone to exorderrequest");
    Click(window, "BtnFilterC");
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Numer", "VOrder"), ElementsAre("1", "2", "3"));
    EXPECT_NE(CaptionColorOf(window, "VOrder"), StaleListRed);
    // The tick of the first order waited for it.
    EXPECT_THAT(ListCells(window, "Indeks"), ElementsAre("01-02-03-T", "01-02-04-W"));
}
