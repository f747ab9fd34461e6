#include "analysis/frame/ticked_orders_window.h"
#include "analysis/orders/order_state_queries.h"
#include "data/orders/order_analysis_message.h"
#include "entries/analyses.h"
#include "entries/messages.h"
#include "entries/orders.h"
#include "orders/bindings.h"
#include "sales_analysis_test.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/ui/dialog_script.h"
#include "support/ui/edits.h"

#include <QClipboard>
#include <QGuiApplication>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CustomerOrderState : public SalesAnalysisTest {
protected:
    static QWidget& Open() { return SalesAnalysisTest::Open(TMenuItem::AnalizeReceivers, "TAAnalizeReceivers"); }

    // T: 20 ordered at 10,00 by Alfa, 4 issued and invoiced on an invoice that waits for a correction, 2 + 0,5 reserved
    // in HAN and 5 coming on a supplier order. W: 3 at 2,50 in the customer's currency.
    void OrderTheStory()
    {
        Receive(StockOf(TStockType::HAN), T, 10'000, 50'000);
        W = AddItem({.Kind = TIndexKind::Goods, .Code = "W", .Name = "Wkręt", .Groups = "01-02-04"});
        First = AddOrder(Alfa, {{T, 20'000, 100'000}});
        Second = AddOrder(Alfa, {{W, 3'000, 25'000}});
        Execute("update orderrequest set UseValut=1 where OrderId=%d", Second);
        const TId invoice = Sell(Alfa, T, 4'000, 100'000, 0);
        Execute("update ordercontent set OrderId=%d where FlowId in (select Id from flow where DocumentId=%d)", First,
                m_issue);
        Execute("update orderrequest set Done=4000 where OrderId=%d", First);
        Execute("update invoice set CorNeed=1 where Id=%d", invoice);
        const TId han = StockOf(TStockType::HAN);
        const TId supplier = AddAgent("HURT", "Hurtownia");
        const TId exOrder = AddExOrder(supplier, {{T, 5'000, 80'000}});
        for (const ReservationRow& row :
             {ReservationRow{.OrderId = First, .ExStockId = han, .VocabularyId = T, .Count = 2'000},
              {.OrderId = First, .ExStockId = han, .VocabularyId = T, .Count = 500},
              {.OrderId = First, .ExOrderId = exOrder, .VocabularyId = T, .Count = 5'000}})
            AddReservation(row);
    }

    TId W = 0;
    TId First = 0;
    TId Second = 0;
};

} // namespace

// Needed: 20 − 4 − 5 − 2,5 = 8,5. Ordered 20 × 10 = 200,0000, not yet issued 16 × 10 = 160,0000.
TEST_F(CustomerOrderState, ShowsWhatBecameOfTheLinesOfTheTickedOrders)
{
    OrderTheStory();
    QWidget& window = Open();
    EXPECT_THAT(ListCells(window, "Zamówienie", "VOrder"), ElementsAre("000001-ZAM", "000002-ZAM"));
    // Nothing ticked: no lines, zero sums, nothing to export.
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_EQ(TextOf(window, "ESumCnt"), "0,0000");
    EXPECT_FALSE(IsEnabled(window, "BtnExport"));

    TickRow(window, "000001-ZAM", "VOrder");
    EXPECT_EQ(CaptionColorOf(window, "VList"), StaleListRed); // the lines' reload is pending
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Indeks"), ElementsAre("01-02-03-T"));
    EXPECT_THAT(ListCells(window, "Zamówiono"), ElementsAre("20,000"));
    EXPECT_THAT(ListCells(window, "Zrealizowano"), ElementsAre("4,000"));
    EXPECT_THAT(ListCells(window, "Zarezerwowano"), ElementsAre("2,500"));
    EXPECT_THAT(ListCells(window, "Pozyskano"), ElementsAre("5,000"));
    EXPECT_THAT(ListCells(window, "Potrzebne"), ElementsAre("8,500"));
    EXPECT_THAT(ListCells(window, "Zafakturowano"), ElementsAre("4,000*"));
    EXPECT_EQ(TextOf(window, "ESumCnt").replace(QChar::Nbsp, ' '), "200,0000");
    EXPECT_EQ(TextOf(window, "ESumDif").replace(QChar::Nbsp, ' '), "160,0000");
    Shot(window, "customer_order_state");

    // F7 shows the order of the focused line; Space does not.
    std::vector<TId> shown;
    const auto bound = ExecuteOrderContain;
    ExecuteOrderContain = [&](TId orderId) { shown.push_back(orderId); };
    FocusRow(window, "01-02-03-T");
    Press(window, Qt::Key_Space);
    EXPECT_THAT(shown, IsEmpty());
    Press(window, Qt::Key_F7);
    ExecuteOrderContain = bound;
    EXPECT_THAT(shown, ElementsAre(First));
    // With the order windows there, F7 opens the lines of the order itself.
    const auto lines = ExecuteOrderContain;
    BindOrderEntries();
    ExpectDialog("TAOrderContain", [](QWidget& contents) {
        EXPECT_THAT(ListCells(contents, "Indeks"), ElementsAre("01-02-03-T"));
        EXPECT_THAT(ListCells(contents, "Zamówiono"), ElementsAre("20,000"));
        Press(contents, Qt::Key_Escape);
    });
    Press(window, Qt::Key_F7);
    ExecuteOrderContain = lines;

    // A line in the customer's currency leaves the sums without a figure, until "Bez walut" hides it. A tick leaves
    // the last lines to export while the next ones wait.
    TickRow(window, "000002-ZAM", "VOrder");
    EXPECT_TRUE(IsEnabled(window, "BtnExport"));
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Indeks"), ElementsAre("01-02-03-T", "01-02-04-W"));
    EXPECT_EQ(TextOf(window, "ESumCnt"), "różne waluty");
    EXPECT_EQ(TextOf(window, "ESumDif"), "różne waluty");
    Click(window, "BtnNoValut");
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Indeks"), ElementsAre("01-02-03-T"));
    EXPECT_EQ(TextOf(window, "ESumCnt").replace(QChar::Nbsp, ' '), "200,0000");

    // The mask keeps the items of its group. "Bez walut" hides its one line, which was found all the same: the
    // empty lines may be exported.
    Click(window, "BtnNoValut");
    Type(window, "EIndex", "01-02-04");
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Indeks"), ElementsAre("01-02-04-W"));
    Click(window, "BtnNoValut");
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_TRUE(IsEnabled(window, "BtnExport"));
    Click(window, "BtnNoValut");
    Type(window, "EIndex", "");
    FlushTimers();

    // F8: the orders, an empty line, the lines.
    ExpectMessage("Dane zostały wyeksportowane do schowka");
    Press(window, Qt::Key_F8);
    const QStringList exported = QGuiApplication::clipboard()->text().split("\r\n");
    ASSERT_GE(exported.size(), 7);
    EXPECT_TRUE(exported[0].startsWith("Zamówienie\tOdbiorca\tSymbol obcy\tData Otw.\tTermin\tUwagi"));
    EXPECT_EQ(exported[3], "");
    EXPECT_TRUE(exported[4].startsWith("Data zam.\tZamówienie\t"));

    // A closed order leaves the open ones; its tick comes back with it.
    Execute("update ordercard set Closed=1 where Id=%d", Second);
    Click(window, "BtnFilterA"); // only the closed
    EXPECT_TRUE(IsChecked(window, "BtnFilterC"));
    EXPECT_FALSE(IsEnabled(window, "BtnExport"));
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Zamówienie", "VOrder"), ElementsAre("000002-ZAM"));
    EXPECT_THAT(ListCells(window, "Indeks"), ElementsAre("01-02-04-W"));
}

TEST_F(CustomerOrderState, SendsItsFiltersAndTicksToAnotherWorkstation)
{
    OrderTheStory();
    AddRecipient("marta", TMessageKind::CustomerOrderAnalysis);
    QWidget& window = Open();
    Type(window, "EFrDate", FormatDate(GetSystemDate()));
    Type(window, "EIndex", "01");
    FlushTimers();
    // No order ticked: the last field is empty.
    Press(window, Qt::Key_F11);
    TickRow(window, "000001-ZAM", "VOrder");
    Press(window, Qt::Key_F11);
    const QString mask = "01-  -  -          •  ";
    const QString today = QString::number(GetSystemDate());
    EXPECT_THAT(SelectAll<QString>("select Data from message where Kind=33 order by Id"),
                ElementsAre(today + "|0|0|" + mask + "|", today + "|0|0|" + mask + "|" + QString::number(First)));

    // The receiving workstation opens the same orders ticked, and their lines at once.
    ExpectDialog("TAAnalizeReceivers", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "EIndex"), "01-  -  -          •  ");
        EXPECT_THAT(ListCells(dialog, "Indeks"), ElementsAre("01-02-03-T"));
        EXPECT_THAT(ListCells(dialog, "Potrzebne"), ElementsAre("8,500"));
    });
    MessageOpeners[TMessageKind::CustomerOrderAnalysis](
        SelectValue<QString>("select Data from message where Kind=33 order by Id desc limit 1"));
}

TEST(OrderAnalysisMessage, ReadsWhatWasSentAndRefusesADamagedText)
{
    const OrderAnalysisMessage sent{
        .From = 46000, .To = 0, .AgentId = 7, .Mask = "01-02-  -          •  ", .OrderIds = {3, 12}};
    EXPECT_EQ(OrderAnalysisMessageText(sent), "46000|0|7|01-02-  -          •  |3,12");
    EXPECT_EQ(ParseOrderAnalysisMessage(OrderAnalysisMessageText(sent)), sent);
    const struct {
        const char* Text;
        std::optional<TDatabaseIdArray> Ids; // none for a text refused
    } cases[] = {
        {"0|0|0||", TDatabaseIdArray{}}, {"0|0|0||5,x,6", TDatabaseIdArray{5, 6}}, // what is not a number ticks nothing
        {"0|0|0|", TDatabaseIdArray{}}, // a field without its "|" takes the rest
        {"0|0", std::nullopt},           {"a|0|0||1", std::nullopt},
        {"0|0||mask|1", std::nullopt},
    };
    for (const auto& [text, ids] : cases) {
        const auto message = ParseOrderAnalysisMessage(text);
        EXPECT_EQ(message.has_value(), ids.has_value()) << text;
        if (message && ids) {
            EXPECT_EQ(message->OrderIds, *ids) << text;
        }
    }
}

// Rows of 16 pixels under 40 of caption and header, five orders listed.
TEST(TickedOrdersSplitter, SnapsTheOrderPaneToWholeRows)
{
    const struct {
        int Size;
        int Previous;
        int Count;
        std::optional<int> Snapped;
    } cases[] = {
        {80, 100, 5, 72},           // shrinking: down to two rows
        {70, 60, 5, 72},            // growing: up to the next row
        {72, 72, 5, 72},            // already whole
        {50, 72, 5, std::nullopt},  // no row left
        {200, 72, 5, std::nullopt}, // more rows than orders
        {72, 100, 0, std::nullopt}, // no orders
    };
    for (const auto& [size, previous, count, snapped] : cases)
        EXPECT_EQ(SnapPaneToRows(size, previous, 16, 40, count), snapped) << size << " from " << previous;
}

// From the contractor's window: only the receiver's orders, the receiver fixed.
TEST_F(CustomerOrderState, OpensLockedToAReceiver)
{
    OrderTheStory();
    const TId beta = AddAgent({.Receiver = true, .Code = "BETA", .Name = "Beta"});
    AddOrder(beta, {{T, 1'000, 100'000}});
    ExpectDialog("TAAnalizeReceivers", [](QWidget& window) {
        EXPECT_THAT(ListCells(window, "Odbiorca", "VOrder"), ElementsAre("ALFA", "ALFA"));
        EXPECT_EQ(TextOf(window, "EAgent"), "ALFA");
        EXPECT_EQ(Find<TAutoAdjust>(window, "EAgent").focusPolicy(), Qt::ClickFocus); // passed over by Tab
        // Its button shows the receiver's card; then the field has the focus with its text selected, and the orders
        // are read again, as the card may have renamed him.
        ExpectDialog("TAAgentEdit", [](QWidget& card) { Press(card, Qt::Key_Escape); });
        Click(window, "EAgentBtn");
        EXPECT_EQ(FocusedName(window), "EAgent");
        EXPECT_EQ(Find<TAutoAdjust>(window, "EAgent").selectedText(), "ALFA");
        EXPECT_EQ(CaptionColorOf(window, "VOrder"), StaleListRed);
    });
    ExecuteAnalizeReceivers(Alfa);
}
