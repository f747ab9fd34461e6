#include "core/dates.h"
#include "core/sql/sql.h"
#include "entries/menu.h"
#include "entries/shopfloor.h"
#include "production/bindings.h"
#include "shopfloor/bindings.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/production.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"

#include <QTreeView>

namespace {

// RAMA's card for 10 needs 12,500 kg of STAL and 40 SRUBA; ZP-2600001-A is for 25 and holds a reservation of STAL.
class FastTerminal : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindProductionEntries();
        BindShopfloorEntries();
        LogInWith({TRight::FastProduction});
        Card = AddFrameCard();
        Receive(StockOf(TStockType::SUR), {LineOf(Card.Steel, 20'000, 42'000), LineOf(Card.Screw, 60'000, 1'500)});
        Order = AddCommision({.ProductId = Card.Frame, .Count = 25'000});
        Other = AddCommision({.ProductId = Card.Frame, .Count = 5'000});
        AddReservation({.ExCommisionId = Order, .VocabularyId = Card.Steel, .Count = 5'000});
    }

    static QStringList DocumentLines(TDocType type)
    {
        return Rows("select D.Code,F.Count,F.Price from document Q join flow F on F.DocumentId=Q.Id "
                    "join vocabulary4 D on D.Id=F.VocabularyId where Q.DocType=%d order by D.Code",
                    type);
    }

    FrameCard Card;
    TId Order = 0;
    TId Other = 0;
};

// Two frames typed on the keypad are received with their steel and screws issued; a scanned order card chooses the
// other order; closing the first drops its reservation and takes it off the list. The order list behind the terminal
// follows at once.
TEST_F(FastTerminal, TwoFramesAreBookedAndTheOrderIsClosed)
{
    MenuOpeners[TMenuItem::Commisions]();
    QWidget& orders = ShownWindow("TACommisions");
    EXPECT_EQ(ListCells(orders, "Status"), (Lines{"utworzone", "utworzone"}));
    ExpectDialog("TAFastCommTerminal", [&](QWidget& terminal) {
        EXPECT_EQ(ListLines(terminal), Lines({"ZP-2600001-A", "ZP-2600002-A"}));
        EXPECT_EQ(TextOf(terminal, "CProduct"), "Rama stalowa");
        EXPECT_EQ(TextOf(terminal, "CUnit0"), " szt");
        EXPECT_FALSE(IsShown(terminal, "ECount1"));
        EXPECT_FALSE(IsEnabled(terminal, "BtnSave"));
        EXPECT_FALSE(IsEnabled(terminal, "Keypad"));

        Focus(terminal, "ECount0");
        EXPECT_TRUE(IsEnabled(terminal, "Keypad"));
        Click(terminal, "Key7");
        Click(terminal, "KeyClear");
        Click(terminal, "Key2");
        EXPECT_TRUE(IsEnabled(terminal, "BtnSave"));
        Shot(terminal, "fast_terminal");
        Click(terminal, "BtnSave");
        EXPECT_TRUE(TextOf(terminal, "CLastSave").startsWith("ZP-2600001-A • Ilość: 2,000 • Godz.: "));
        // The minutes since, in the short time format of the save's hour.
        EXPECT_TRUE(TextOf(terminal, "CLastSave").endsWith(" • Minęło: 00:00 min")) << TextOf(terminal, "CLastSave");
        EXPECT_EQ(ListCells(orders, "Status"), (Lines{"w toku", "utworzone"}));

        ExpectDialog("InputBox", [this](QWidget& box) {
            TypeText(box, QString("%1.3").arg(Other));
            Press(box, Qt::Key_Return);
        });
        Press(terminal, Qt::Key_F3);
        EXPECT_EQ(FocusedLine(terminal), "ZP-2600002-A");
        FocusRow(terminal, "ZP-2600001-A");
        ExpectMessage("Jesteś pewien?", MsgButton::Yes);
        Click(terminal, "BtnCloseOrder");
        EXPECT_EQ(ListLines(terminal), Lines({"ZP-2600002-A"}));
        Click(terminal, "BtnEnd");
    });
    ExecuteFastCommTerminal();
    orders.close();

    // 1,25 kg of steel at 42,00 and 4 screws at 1,50 a frame: 58,50.
    EXPECT_EQ(DocumentLines(TDocType::RW), (QStringList{"SRUBA|8000|1500", "STAL|2500|42000"}));
    EXPECT_EQ(DocumentLines(TDocType::PW), QStringList{"RAMA|2000|58500"});
    EXPECT_GT(SelectValue("select CloseDate from commision where Id=%d", Order), 0);
    EXPECT_EQ(SelectValue("select count(*) from reservationwait where ExCommisionId=%d", Order), 0);
}

// The clock goes on every five seconds, and the last-save line with it: saved at 10:00, 1:05 has passed at 11:05.
TEST_F(FastTerminal, TheClockAndTheLastSaveGoOn)
{
    Execute("delete from reservationwait"); // the order is not closed here to take it
    SetClock(QDateTime({2026, 3, 10}, {10, 0}));
    ExpectDialog("TAFastCommTerminal", [](QWidget& terminal) {
        EXPECT_EQ(TextOf(terminal, "EClock"), "2026-03-10 10:00");
        Focus(terminal, "ECount0");
        Click(terminal, "Key1");
        Click(terminal, "BtnSave");
        EXPECT_EQ(TextOf(terminal, "CLastSave"), "ZP-2600001-A • Ilość: 1,000 • Godz.: 10:00 • Minęło: 00:00 min");
        for (const QTime time : {QTime(11, 5), QTime(11, 10)}) {
            SetClock(QDateTime({2026, 3, 10}, time));
            FlushTimers();
            EXPECT_EQ(TextOf(terminal, "EClock"), "2026-03-10 " + time.toString("HH:mm"));
        }
        EXPECT_EQ(TextOf(terminal, "CLastSave"), "ZP-2600001-A • Ilość: 1,000 • Godz.: 10:00 • Minęło: 01:10 min");
        Click(terminal, "BtnEnd");
    });
    ExecuteFastCommTerminal();
    SetClock({});
}

// Once the last order is closed, nothing is left of it: no product and no quantity to type.
TEST_F(FastTerminal, ClosingTheLastOrderEmptiesTheTerminal)
{
    ExpectDialog("TAFastCommTerminal", [](QWidget& terminal) {
        for (int order = 0; order < 2; ++order) {
            ExpectMessage("Jesteś pewien?", MsgButton::Yes);
            Click(terminal, "BtnCloseOrder");
        }
        EXPECT_EQ(ListLines(terminal), Lines({}));
        EXPECT_EQ(TextOf(terminal, "CProduct"), "");
        for (const char* field : {"ECount0", "ECount1", "ECount2"})
            EXPECT_FALSE(IsShown(terminal, field)) << field;
        EXPECT_FALSE(IsEnabled(terminal, "BtnCloseOrder"));
        Click(terminal, "BtnEnd");
    });
    ExecuteFastCommTerminal();
}

// Keys of 80 x 66 for a finger, "0" and "C" as wide as two of them with the gap between; order rows 44 high, of which
// the page buttons move as many as the list shows whole: 408 / 44 = 9.
TEST_F(FastTerminal, KeysRowsAndPagesHaveTheirSizes)
{
    Execute("delete from reservationwait"); // the orders are not closed here to take it
    for (int order = 0; order < 30; ++order)
        AddCommision({.ProductId = Card.Frame, .Count = 1'000});
    ExpectDialog("TAFastCommTerminal", [](QWidget& terminal) {
        for (const char* key : {"KeyBack", "Key7", "Key3", "KeyComma"})
            EXPECT_EQ(FindWidget(terminal, key).size(), QSize(80, 66)) << key;
        for (const char* key : {"KeyClear", "Key0"})
            EXPECT_EQ(FindWidget(terminal, key).size(), QSize(182, 66)) << key;
        EXPECT_EQ(FindWidget(terminal, "ECount0").height(), 40);
        auto& list = dynamic_cast<QTreeView&>(FindWidget(terminal, "VList"));
        EXPECT_EQ(list.visualRect(list.model()->index(0, 0)).height(), 44);
        const int page = list.viewport()->height() / 44;
        Click(terminal, "BtnPageDown");
        EXPECT_EQ(list.indexAt({1, 1}).row(), page);
        Click(terminal, "BtnRowDown");
        EXPECT_EQ(list.indexAt({1, 1}).row(), page + 1);
        Click(terminal, "BtnPageUp");
        Click(terminal, "BtnRowUp");
        EXPECT_EQ(list.indexAt({1, 1}).row(), 0);
        Shot(terminal, "fast_terminal_keys");
        Click(terminal, "BtnEnd");
    });
    ExecuteFastCommTerminal();
}

} // namespace
