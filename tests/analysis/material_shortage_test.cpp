#include "analysis/bindings.h"
#include "core/sql/sql.h"
#include "entries/menu.h"
#include "entries/messages.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/production.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// A table for 1 takes 2 boards (12,5000 a piece), 4 legs made in the firm (no price) and an hour of cutting. The
// order is for 5: 10 boards and 20 legs.
class MaterialShortage : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindAnalysisEntries();
        using enum TIndexKind;
        Table = AddItem({.Kind = Product, .Code = "STOL", .Name = "Stół"});
        Board = AddItem({.Code = "BLAT", .Name = "Blat", .Price = 125'000});
        Leg = AddItem({.Kind = SemiProduct, .Code = "NOGA", .Name = "Noga"});
        Cutting = AddItem({.Kind = Operation, .Code = "CIECIE", .Name = "Cięcie", .Unit = "h", .Price = 400'000});
        AddCard(Table, {{.ItemId = Board, .Count = 2'000},
                        {.ItemId = Leg, .Count = 4'000},
                        {.ItemId = Cutting, .Count = 1'000, .Pmr = TPmr::Employee}});
        Order = AddCommision({.ProductId = Table, .Count = 5'000});
        // 6 legs are being made, 2 of them already promised to the order, in two reservations.
        LegOrder = AddCommision({.ProductId = Leg, .Count = 6'000, .Code = "N"});
        AddReservation({.CommisionId = Order, .ExCommisionId = LegOrder, .VocabularyId = Leg, .Count = 1'000});
        AddReservation({.CommisionId = Order, .ExCommisionId = LegOrder, .VocabularyId = Leg, .Count = 1'000});
        // 8 boards in stock, of which 3 wait for the order: 5 are free, and the order needs 10 less its 3.
        const TId stock = StockOf(TStockType::SUR);
        Receive(stock, Board, 8'000, 125'000);
        AddReservation({.CommisionId = Order, .ExStockId = stock, .VocabularyId = Board, .Count = 3'000});
    }

    QWidget& Open()
    {
        MenuOpeners[TMenuItem::AnalizeStockMin]();
        QWidget& window = ShownWindow("TAAnalizeStockMin");
        FlushTimers();
        return window;
    }

    TId Table = 0, Board = 0, Leg = 0, Cutting = 0, Order = 0, LegOrder = 0;
};

TEST_F(MaterialShortage, ShowsWhatTheTickedOrdersLackBeyondTheFreeStock)
{
    QWidget& window = Open();
    EXPECT_THAT(ListLines(window, "VOrder"),
                ElementsAre("[ ] ZP-2600001-A | 02-01-01-STOL | Stół | szt | 5,000 | 0,000",
                            "[ ] ZP-2600002-N | 01-01-01-NOGA | Noga | szt | 6,000 | 0,000"));
    // Nothing ticked: nothing to show, export or print.
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    EXPECT_FALSE(IsEnabled(window, "BtnExport"));
    EXPECT_EQ(TextOf(window, "ESum"), "");

    // The pattern ticks the orders for products of group 02.
    Type(window, "EIndex", "02");
    Click(window, "BtnTick");
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    FlushTimers();
    // Boards: 10 − 3 reserved for the order − 5 free; legs: 20 − 2 reserved for the order, none free, and 6 − 2
    // promised under production; the operation is no material.
    EXPECT_THAT(ListLines(window), ElementsAre("00-01-01-BLAT | Blat | szt | 2,000 | 12,5000 | 25,0000 | ",
                                               "01-01-01-NOGA | Noga | szt | 18,000 | 0,0000 |  | 4,000"));
    EXPECT_EQ(TextOf(window, "ESum"), "25,0000");
    EXPECT_TRUE(RowStyle(window, "NOGA", 0).Bold);
    EXPECT_FALSE(RowStyle(window, "BLAT", 0).Bold);
    EXPECT_EQ(RowStyle(window, "NOGA", 4).Color, QColor(Qt::red));
    Shot(window, "material_shortage");

    // F8: the ticked orders, a blank line, the shortage.
    ExpectMessage("Dane zostały wyeksportowane do schowka");
    Press(window, Qt::Key_F8);
    const QStringList exported = QGuiApplication::clipboard()->text().split("\r\n");
    ASSERT_GE(exported.size(), 5);
    EXPECT_TRUE(exported[1].startsWith("ZP-2600001-A\t"));
    EXPECT_EQ(exported[2], "");
    EXPECT_TRUE(exported[3].startsWith("Indeks\tNazwa\t"));

    // F9: the order list, then the shortage without prices.
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(
        printout.Reads({"Lista wybranych zleceń", "ZP-2600001-A", "Analiza braku materiałów w magazynach",
                        "Indeks Nazwa j.m. Brak.Ilość Wartość Na produkcji", "00-01-01-BLAT Blat szt 2,000 25,0000",
                        "01-01-01-NOGA Noga szt 18,000 4,000", "Razem: 25,0000"}));
    printout.Shot("material_shortage");

    // Without the order list only the shortage is printed.
    Click(window, "EWithOrders");
    EXPECT_FALSE(CatchPrintout([&] { Press(window, Qt::Key_F9); }).Reads({"Lista wybranych zleceń"}));

    // Covered by new stock: no row, yet the run found needs, so it shows 0 and may be printed.
    Receive(StockOf(TStockType::SUR), Board, 10'000, 125'000);
    Receive(StockOf(TStockType::PWY), Leg, 30'000, 0);
    Press(window, Qt::Key_F5);
    FlushTimers();
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_EQ(TextOf(window, "ESum"), "0,0000");
    EXPECT_TRUE(IsEnabled(window, "BtnPrint"));
    EXPECT_TRUE(IsEnabled(window, "BtnExport"));
    // A change of the ticks empties the sum until the reload has run.
    Click(window, "BtnTick");
    EXPECT_EQ(TextOf(window, "ESum"), "");
    FlushTimers();
    EXPECT_EQ(TextOf(window, "ESum"), "0,0000");

    // The pattern unticks them again.
    Click(window, "BtnUntick");
    FlushTimers();
    EXPECT_EQ(TextOf(window, "ESum"), "");
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
}

TEST_F(MaterialShortage, SendsTheTickedOrdersAndTheMessageReopensThem)
{
    AddRecipient("PIOTR", {TMessageKind::MaterialShortage});
    QWidget& window = Open();
    TickRow(window, "ZP-2600001-A", "VOrder");
    Press(window, Qt::Key_F11);
    const QString data = SelectValue<QString>("select Data from message where Kind=%d order by Id desc limit 1",
                                              int(TMessageKind::MaterialShortage));
    EXPECT_EQ(data, QString::number(Order));
    window.close();

    // Ids that name no open order tick nothing.
    ExpectDialog("TAAnalizeStockMin", [](QWidget& opened) {
        FlushTimers();
        EXPECT_EQ(ListLines(opened).size(), 2U);
        Press(opened, Qt::Key_Escape);
    });
    MessageOpeners.at(TMessageKind::MaterialShortage)(data + ",x," + QString::number(LegOrder + 100));
}

} // namespace
