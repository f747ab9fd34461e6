#include "order_window_test.h"

#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/orders/reservation_list.h"
#include "entries/menu.h"
#include "entries/orders.h"
#include "orders/bindings.h"
#include "production/bindings.h"
#include "support/assertions.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/production.h"
#include "support/ui/dialog_script.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"

namespace {

class Reservations : public OrderWindowTest {
protected:
    void SetUp() override
    {
        OrderWindowTest::SetUp();
        Han = StockOf(TStockType::HAN);
        Alfa = AddAgent("ALFA", "Alfa Meble");
        Goods = AddItem({.Kind = TIndexKind::Goods, .Code = "A"});
    }

    static ReservationRow StoredReservation()
    {
        return GetReservation(SelectValue("select max(Id) from reservationwait")).value_or(ReservationRow{});
    }

    TId Han = 0;
};

// The warehouse holds 8 of the 30 ordered: it is proposed for 8, and after saving 22 are still to be sourced.
TEST_F(Reservations, AnOrderLineIsSourcedFromTheWarehouseAsFarAsItsStockGoes)
{
    LogInWith({TRight::Reservations});
    Receive(Han, Goods, 8'000, 100'000);
    const TId order = AddOrder(Alfa, {{.ItemId = Goods, .Count = 30'000, .Price = 123'400}});

    ExpectDialog("TAReservationWait", [&](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Pozyskanie indeksu ...");
        EXPECT_EQ(TextOf(window, "EBase"), "30,000");
        EXPECT_EQ(TextOf(window, "EFinal"), "30,000");
        EXPECT_EQ(TextOf(window, "BtnNew"), "Zamówienie");
        EXPECT_EQ(ListCells(window, "Dostępne"), Lines{"8,000"});
        EXPECT_FALSE(IsEnabled(window, "BtnRelease"));
        Shot(window, "reservation_window_candidate");
        // A proposal that is not wanted goes without a question.
        ExpectDialog("TAReservationWaitEdit", [](QWidget& dialog) { Press(dialog, Qt::Key_Escape); });
        Click(window, "BtnInsert");
        EXPECT_FALSE(Exists("select Id from reservationwait"));
        ExpectDialog("TAReservationWaitEdit", [](QWidget& dialog) {
            EXPECT_EQ(TextOf(dialog, "ECount"), "8,000");
            EXPECT_FALSE(IsShown(dialog, "EPriority"));
            EXPECT_TRUE(IsEnabled(dialog, "BtnOk"));
            Shot(dialog, "reservation_editor");
            Click(dialog, "BtnOk");
        });
        Click(window, "BtnInsert");
        EXPECT_EQ(TextOf(window, "EReserved"), "8,000");
        EXPECT_EQ(TextOf(window, "EFinal"), "22,000");
        EXPECT_EQ(ListCells(window, "Zarezerwowano"), Lines{"8,000"});
        Shot(window, "reservation_window_reserved");

        ExpectMessage("Jesteś pewien?", MsgButton::Yes);
        Click(window, "BtnRelease");
        EXPECT_EQ(TextOf(window, "EFinal"), "30,000");
        Press(window, Qt::Key_Escape);
    });
    ExecuteReservationWait(Goods, order, TReservationMode::OrderNeed);
    EXPECT_FALSE(Exists("select Id from reservationwait"));
}

// Another workstation reserves 5 of the stock for the order after the window has summed the order's reservations and
// before it lists them: what the window shows as reserved is what its list holds, the state before the reservation
// or the one after it (when the read met the writer's locks and was read again), never the sums of one beside the
// rows of the other.
TEST_F(Reservations, TheCountsOverTheListAreOfTheMomentOfItsRows)
{
    LogInWith({TRight::Reservations});
    Receive(Han, Goods, 8'000, 100'000);
    const TId order = AddOrder(Alfa, {{.ItemId = Goods, .Count = 30'000}});
    ExpectDialog("TAReservationWait", [&](QWidget& window) {
        WriteBefore("select R.OrderId,R.CommisionId,R.ExOrderId", [&] {
            OrThrow(InsertReservation({.OrderId = order, .ExStockId = Han, .VocabularyId = Goods, .Count = 5'000}));
        });
        Press(window, Qt::Key_F5);
        EndWrites();
        const bool after = TextOf(window, "EReserved") == "5,000";
        EXPECT_EQ(TextOf(window, "EReserved"), after ? "5,000" : "0,000");
        EXPECT_EQ(TextOf(window, "EFinal"), after ? "25,000" : "30,000");
        EXPECT_EQ(ListCells(window, "Zarezerwowano"), after ? (Lines{"5,000", ""}) : Lines{""});
        Press(window, Qt::Key_F5);
        EXPECT_EQ(TextOf(window, "EReserved"), "5,000");
        EXPECT_EQ(TextOf(window, "EFinal"), "25,000");
        Press(window, Qt::Key_Escape);
    });
    ExecuteReservationWait(Goods, order, TReservationMode::OrderNeed);
}

TEST_F(Reservations, SavedReservationsHoldStockAndWaitWithTheirSource)
{
    LogInWith({TRight::Reservations});
    Receive(Han, Goods, 8'000, 100'000);
    const TId order = AddOrder(Alfa, {{.ItemId = Goods, .Count = 30'000}});
    ExpectDialog("TAReservationWait", [](QWidget& window) {
        ExpectDialog("TAReservationWaitEdit", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
        Click(window, "BtnInsert");
        Press(window, Qt::Key_Escape);
    });
    ExecuteReservationWait(Goods, order, TReservationMode::OrderNeed);
    const ReservationRow saved = StoredReservation();
    EXPECT_EQ(saved.Count, 8'000);
    EXPECT_EQ(saved.ExStockId, Han);
    EXPECT_EQ(saved.OrderId, order);
    EXPECT_EQ(saved.Priority, StockReservationPriority);
    EXPECT_EQ(saved.Info, "ze stanu");
}

// The reservations come first, in the order they were made, then what could still serve the line; Enter takes a row
// as Ins does. The line of 10 has 2 reserved in stock and 3 waiting, so 5 are still needed, of the warehouse's 6 free.
// Reopened, the window shows the row that had the focus.
TEST_F(Reservations, ReservationsStandBeforeTheCandidatesAndEnterTakesARow)
{
    LogInWith({TRight::Reservations});
    Receive(Han, Goods, 8'000, 100'000);
    const TId order = AddOrder(Alfa, {{.ItemId = Goods, .Count = 10'000}});
    const TId exOrder = AddExOrder(AddAgent("BETA"), {{.ItemId = Goods, .Count = 20'000}});
    AddReservation({.Id = 5, .Priority = 3, .OrderId = order, .ExStockId = Han, .VocabularyId = Goods, .Count = 2'000});
    AddReservation(
        {.Id = 6, .Priority = 1, .OrderId = order, .ExOrderId = exOrder, .VocabularyId = Goods, .Count = 3'000});
    ExpectDialog("TAReservationWait", [](QWidget& window) {
        EXPECT_EQ(ListCells(window, "Rodzaj"),
                  (Lines{"Magazyn", "Zamówienie do dostawcy", "Zamówienie do dostawcy", "Magazyn"}));
        EXPECT_EQ(ListCells(window, "Dostępne"), (Lines{"", "", "17,000", "6,000"}));
        FocusRow(window, "ze stanu");
        ExpectDialog("TAReservationWaitEdit", [](QWidget& dialog) {
            EXPECT_EQ(TextOf(dialog, "ECount"), "5,000");
            Click(dialog, "BtnOk");
        });
        Press(window, Qt::Key_Return);
        EXPECT_EQ(ListCells(window, "Zarezerwowano"), (Lines{"2,000", "", "5,000", "", ""}));
        EXPECT_EQ(FocusedLine(window), "Magazyn | HAN |  |  | 5,000 |  | pracownik1 | ze stanu");
        Press(window, Qt::Key_Escape);
    });
    ExecuteReservationWait(Goods, order, TReservationMode::OrderNeed);
    ExpectDialog("TAReservationWait", [](QWidget& window) {
        EXPECT_EQ(FocusedLine(window), "Magazyn | HAN |  |  | 5,000 |  | pracownik1 | ze stanu");
        Press(window, Qt::Key_Escape);
    });
    ExecuteReservationWait(Goods, order, TReservationMode::OrderNeed);
}

// A line of 10 with 3 delivered and 2 reserved in stock lacks 1 with 4 waiting for a supplier, and nothing with 5.
TEST_F(Reservations, TheNeedIsWhatNeitherDeliveryNorReservationsCover)
{
    for (const auto& [waiting, final] : {std::pair{4'000, "1,000"}, std::pair{5'000, "0,000"}}) {
        Execute("delete from reservationwait");
        const TId order = AddOrder(Alfa, {{.ItemId = Goods, .Count = 10'000}});
        Execute("update orderrequest set Done=3000 where OrderId=%d", order);
        const TId exOrder = AddExOrder(AddAgent(QString("DOST%1").arg(waiting)), {{.ItemId = Goods, .Count = 20'000}});
        AddReservation({.Id = 1, .OrderId = order, .ExStockId = Han, .VocabularyId = Goods, .Count = 2'000});
        AddReservation({.Id = 2, .OrderId = order, .ExOrderId = exOrder, .VocabularyId = Goods, .Count = waiting});
        ExpectDialog("TAReservationWait", [final](QWidget& window) {
            EXPECT_EQ(TextOf(window, "EDone"), "3,000");
            EXPECT_EQ(TextOf(window, "EReserved"), "2,000");
            EXPECT_EQ(TextOf(window, "EFinal"), final);
            Press(window, Qt::Key_Escape);
        });
        ExecuteReservationWait(Goods, order, TReservationMode::OrderNeed);
    }
}

// An order of a retail receiver only fills the warehouse: the warehouse neither serves it nor is offered to it.
TEST_F(Reservations, OrdersForStockStayAwayFromTheWarehouse)
{
    Receive(Han, Goods, 8'000, 100'000);
    const TId retail = AddAgent({.Receiver = true, .Retail = true, .Code = "DETAL", .Name = "Detal"});
    const TId forStock = AddOrder(retail, {{.ItemId = Goods, .Count = 5'000}});
    const TId order = AddOrder(Alfa, {{.ItemId = Goods, .Count = 3'000}});

    const TReservationList demands = LoadReservationList({.ExOrderId = 0, .ExCommisionId = 0, .ExStockId = Han}, Goods);
    ASSERT_EQ(demands.size(), 1u);
    EXPECT_EQ(demands[0].OrderId, order);
    EXPECT_EQ(demands[0].ExStockId, Han);
    EXPECT_EQ(demands[0].Count, 3'000);

    AddReservation({.Id = 1, .OrderId = forStock, .ExStockId = Han, .VocabularyId = Goods, .Count = 1'000});
    ExpectDialog("TAReservationWait", [](QWidget& window) {
        EXPECT_EQ(ListLines(window), Lines{});
        Press(window, Qt::Key_Escape);
    });
    ExecuteReservationWait(Goods, forStock, TReservationMode::OrderNeed);
}

// A production order closed a week ago or earlier is neither a source nor a demand any more.
TEST_F(Reservations, ClosedProductionOrdersCountForAWeek)
{
    const TId product = AddItem({.Kind = TIndexKind::Product, .Code = "STOL"});
    const TId order = AddOrder(Alfa, {{.ItemId = product, .Count = 5'000}});
    const TId commision = AddCommision({.ProductId = product, .Count = 4'000});
    for (const auto& [daysAgo, offered] : {std::pair{6, true}, std::pair{7, false}}) {
        Execute("update commision set CloseDate=%d, RegDate=%d where Id=%d", GetSystemDate(), GetSystemDate() - daysAgo,
                commision);
        const TReservationList sources = LoadReservationList({.OrderId = order, .CommisionId = 0}, product);
        EXPECT_EQ(sources.size(), offered ? 1u : 0u) << daysAgo;
        if (offered) {
            EXPECT_EQ(sources[0].ExCommisionId, commision);
            EXPECT_EQ(sources[0].Count, 4'000);
        }
    }
}

TEST_F(Reservations, AReservationTakesNoMoreThanTheSourceHasAndTheConsumerNeeds)
{
    // The source has 4, 2 of them reserved for this line; the line needs 6, so 4 more.
    Receive(Han, Goods, 4'000, 100'000);
    const TId order = AddOrder(Alfa, {{.ItemId = Goods, .Count = 6'000}});
    const TId id =
        OrThrow(InsertReservation({.OrderId = order, .ExStockId = Han, .VocabularyId = Goods, .Count = 2'000}));
    EXPECT_EQ(RefusalOf(UpdateReservation({.Id = id, .Priority = 3, .Count = 5'000})), ReservationNotAvailableText);
    EXPECT_TRUE(UpdateReservation({.Id = id, .Priority = 3, .Count = 4'000}));
    EXPECT_EQ(StoredReservation().Count, 4'000);

    // Another workstation took the rest of the stock meanwhile.
    const TId other = AddOrder(AddAgent("BETA"), {{.ItemId = Goods, .Count = 2'000}});
    EXPECT_EQ(RefusalOf(InsertReservation({.OrderId = other, .ExStockId = Han, .VocabularyId = Goods, .Count = 1'000})),
              ReservationNotAvailableText);

    // Held twice over, the stock may still be relieved.
    AddReservation({.Id = 9, .OrderId = other, .ExStockId = Han, .VocabularyId = Goods, .Count = 2'000});
    EXPECT_TRUE(UpdateReservation({.Id = id, .Priority = 3, .Count = 3'000}));
    EXPECT_EQ(GetReservation(id)->Count, 3'000);

    // Released meanwhile on another workstation: a change is not reported as saved.
    EXPECT_TRUE(DeleteReservation(id));
    EXPECT_EQ(RefusalOf(UpdateReservation({.Id = id, .Priority = 3, .Count = 1'000})), "Rezerwacja została skasowana");

    Execute("delete from ordercard where Id=%d", other);
    EXPECT_EQ(RefusalOf(InsertReservation({.OrderId = other, .ExStockId = Han, .VocabularyId = Goods, .Count = 1})),
              "Zamówienie od odbiorcy zostało skasowano");
}

TEST_F(Reservations, APriorityChangeNeedsItsRight)
{
    LogInWith({TRight::Reservations});
    const TId order = AddOrder(Alfa, {{.ItemId = Goods, .Count = 6'000}});
    const TId exOrder = AddExOrder(AddAgent("DOST"), {{.ItemId = Goods, .Count = 10'000}});
    AddReservation({.Id = 1, .OrderId = order, .ExOrderId = exOrder, .VocabularyId = Goods, .Count = 2'000});

    ExpectDialog("TAReservationWaitEdit", [](QWidget& dialog) {
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        ExpectRightsRefusal();
        Choose(dialog, "EPriority", "Wysoki");
        EXPECT_EQ(TextOf(dialog, "EPriority"), "Niski");
        Type(dialog, "ECount", "0");
        EXPECT_FALSE(IsValid(dialog, "ECount"));
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "ECount", "3");
        Click(dialog, "BtnOk");
    });
    ExpectDialog("TAReservationWait", [](QWidget& window) {
        // The supplier order's other 8 are offered below.
        EXPECT_EQ(ListCells(window, "Pozyskano"), (Lines{"2,000", ""}));
        Click(window, "BtnInsert");
        EXPECT_EQ(ListCells(window, "Pozyskano"), (Lines{"3,000", ""}));
        EXPECT_EQ(ListCells(window, "Dostępne"), (Lines{"", "7,000"}));
        Press(window, Qt::Key_Escape);
    });
    ExecuteReservationWait(Goods, order, TReservationMode::OrderNeed);
    EXPECT_EQ(StoredReservation().Priority, 0);
}

// The editor opens the production order that a reservation serves with the way to its card, where the reservation
// window opens the header alone.
TEST_F(Reservations, TheEditorOpensAProductionOrderWithItsCard)
{
    LogInWith({TRight::Reservations, TRight::ProductionOrdersEdit});
    BindProductionEntries();
    Receive(Han, Goods, 8'000, 100'000);
    const TId product = AddItem({.Kind = TIndexKind::Product, .Code = "STOL"});
    const TId needing = AddCommision({.ProductId = product, .Count = 1'000});
    Execute("insert into commisionrequest set CommisionId=%d, VocabularyId=%d, Count=6000", needing, Goods);
    const auto showsCard = [](QWidget& editor) {
        EXPECT_TRUE(IsShown(editor, "BtnShow"));
        Press(editor, Qt::Key_Escape);
    };
    const auto hidesCard = [](QWidget& editor) {
        EXPECT_FALSE(IsShown(editor, "BtnShow"));
        Press(editor, Qt::Key_Escape);
    };
    ExpectDialog("TAReservationWait", [&](QWidget& window) {
        ExpectDialog("TACommisionEdit", hidesCard);
        Click(window, "ESymbolBtn");
        ExpectDialog("TAReservationWaitEdit", [&](QWidget& dialog) {
            ExpectDialog("TACommisionEdit", showsCard);
            Click(dialog, "EConsumerBtn");
            Press(dialog, Qt::Key_Escape);
        });
        Click(window, "BtnInsert");
        Press(window, Qt::Key_Escape);
    });
    ExecuteReservationWait(Goods, needing, TReservationMode::CommisionNeed);
}

// Each caller's mode: what the window is called, what it offers and what saving the offer reserves. The material's 6
// leave 2 of the warehouse's 8 for the order of 3.
TEST_F(Reservations, EveryModeReservesWhatItsFirstCandidateOffers)
{
    LogInWith({TRight::OrderGeneration});
    Receive(Han, Goods, 8'000, 100'000);
    const TId product = AddItem({.Kind = TIndexKind::Product, .Code = "STOL"});
    const TId making = AddCommision({.ProductId = product, .Count = 4'000});
    const TId needing = AddCommision({.ProductId = product, .Count = 1'000, .Code = "B"});
    Execute("insert into commisionrequest set CommisionId=%d, VocabularyId=%d, Count=6000", needing, Goods);
    const TId tableOrder = AddOrder(Alfa, {{.ItemId = product, .Count = 5'000}});
    const TId goodsOrder = AddOrder(AddAgent("BETA"), {{.ItemId = Goods, .Count = 3'000}});

    struct Case {
        TReservationMode Mode;
        TId ItemId;
        TId ObjectId;
        QString Caption;
        QString Insert;
        QString Candidate; // the kind of the row taken, below the reservations
        QString Proposed;
        ReservationRow Saved;
    };
    for (const Case& mode : std::vector<Case>{
             {TReservationMode::CommisionNeed,
              Goods,
              needing,
              "Pozyskanie indeksu ...",
              "Pozyskanie",
              "Magazyn",
              "6,000",
              {.CommisionId = needing, .ExStockId = Han, .Count = 6'000}},
             {TReservationMode::CommisionSupply,
              product,
              making,
              "Przeznaczanie indeksu ...",
              "Przeznaczenie",
              "Zamówienie od odbiorcy",
              "4,000",
              {.OrderId = tableOrder, .ExCommisionId = making, .Count = 4'000}},
             {TReservationMode::Stock,
              Goods,
              Han,
              "Rezerwacja indeksu ...",
              "Rezerwacja",
              "Zamówienie od odbiorcy",
              "2,000",
              {.OrderId = goodsOrder, .ExStockId = Han, .Count = 2'000}},
         }) {
        SCOPED_TRACE(mode.Caption.toStdString());
        ExpectDialog("TAReservationWait", [&](QWidget& window) {
            EXPECT_EQ(window.windowTitle(), mode.Caption);
            EXPECT_EQ(TextOf(window, "BtnInsert"), mode.Insert);
            EXPECT_EQ(IsShown(window, "BtnNew"), mode.Mode == TReservationMode::CommisionNeed);
            Shot(window, "reservation_mode_" + QString::number(int(mode.Mode)));
            ExpectDialog("TAReservationWaitEdit", [&](QWidget& dialog) {
                EXPECT_EQ(TextOf(dialog, "ECount"), mode.Proposed);
                EXPECT_EQ(IsShown(dialog, "EPriority"), mode.Saved.ExStockId == 0);
                Click(dialog, "BtnOk");
            });
            FocusRow(window, mode.Candidate);
            Click(window, "BtnInsert");
            Press(window, Qt::Key_Escape);
        });
        ExecuteReservationWait(mode.ItemId, mode.ObjectId, mode.Mode);
        const ReservationRow saved = StoredReservation();
        EXPECT_EQ(saved.OrderId, mode.Saved.OrderId);
        EXPECT_EQ(saved.CommisionId, mode.Saved.CommisionId);
        EXPECT_EQ(saved.ExCommisionId, mode.Saved.ExCommisionId);
        EXPECT_EQ(saved.ExStockId, mode.Saved.ExStockId);
        EXPECT_EQ(saved.Count, mode.Saved.Count);
    }
}

// The production order list's "Przeznacz" gives what the order makes to a customer's order.
TEST_F(Reservations, TheProductionOrderListAllocatesWhatAnOrderMakes)
{
    LogInWith({TRight::Reservations, TRight::ProductionOrdersEdit});
    BindProductionEntries();
    const TId product = AddItem({.Kind = TIndexKind::Product, .Code = "STOL"});
    const TId making = AddCommision({.ProductId = product, .Count = 4'000});
    const TId order = AddOrder(Alfa, {{.ItemId = product, .Count = 5'000}});
    MenuOpeners[TMenuItem::Commisions]();
    QWidget& list = ShownWindow("TACommisions");
    FlushTimers();
    FocusRow(list, "2500001");
    ExpectDialog("TAReservationWait", [](QWidget& window) {
        EXPECT_EQ(TextOf(window, "EFinal"), "4,000");
        ExpectDialog("TAReservationWaitEdit", [](QWidget& dialog) {
            ExpectRightsRefusal();
            Choose(dialog, "EPriority", "Wysoki");
            Click(dialog, "BtnOk");
        });
        Click(window, "BtnInsert");
        EXPECT_EQ(TextOf(window, "EFinal"), "0,000");
        Press(window, Qt::Key_Escape);
    });
    Click(list, "BtnReservation");
    const ReservationRow saved = StoredReservation();
    EXPECT_EQ(saved.OrderId, order);
    EXPECT_EQ(saved.ExCommisionId, making);
    EXPECT_EQ(saved.Priority, 0);
}

} // namespace
