#include "core/dates.h"
#include "data/items/batches.h"
#include "data/production/order_editing.h"
#include "data/technology/couplings.h"
#include "entries/menu.h"
#include "entries/messages.h"
#include "entries/production.h"
#include "production/bindings.h"
#include "production/orders/order_card_window.h"
#include "production/orders/order_editor.h"
#include "production/orders/order_replacements.h"
#include "support/items.h"
#include "support/labour.h"
#include "support/ledger.h"
#include "support/orders.h"
#include "support/production.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"
#include "ui/attached_files/attached_files.h"
#include "ui/colors.h"
#include "ui/lists/list_view.h"

namespace {

class OrderWindows : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindProductionEntries();
        Card = AddFrameCard();
    }

    static QWidget& Open(TMenuItem item, const QString& name)
    {
        MenuOpeners[item]();
        return ShownWindow(name);
    }

    TId Order(TQuantity count = 25'000) const { return AddCommision({.ProductId = Card.Frame, .Count = count}); }

    FrameCard Card;
};

TEST_F(OrderWindows, ANewUserMakesAKeyAndAnOrderAndLooksAtItsCard)
{
    const TId planner = AddRecipient("planista", TMessageKind::ProductionOrderStarted);
    QWidget& keys = Open(TMenuItem::CommCodes, "TACommCodes");
    ExpectDialog("TACommCodeEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "EType"), "W - produkcyjne na wyrób");
        Type(dialog, "EInfo", "Produkcja ram");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "ECode", "zp");
        Shot(dialog, "key_editor");
        Click(dialog, "BtnOk");
    });
    Press(keys, Qt::Key_Insert);
    EXPECT_EQ(FocusedLine(keys), "W | ZP | Produkcja ram");
    EXPECT_EQ(DetailLines(keys), Lines{"Rodzaj | Produkcyjne na wyrób"});
    Shot(keys, "key_list");
    keys.close();

    QWidget& list = Open(TMenuItem::Commisions, "TACommisions");
    ExpectDialog("TACommisionEdit", [](QWidget& dialog) {
        EXPECT_EQ(FocusedName(dialog), "EKey");
        Type(dialog, "EKey", "ZP");
        Type(dialog, "EInfo", "a");
        ChooseEntry(dialog, "EIndex", "02-01-01-RAMA");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "ECount", "25");
        EXPECT_EQ(TextOf(dialog, "Heading"), "ZP-#######-A");
        Click(dialog, "BtnOk");
    });
    Press(list, Qt::Key_Insert);
    EXPECT_EQ(DetailLines(list), Lines{"Dokumenty | "});
    EXPECT_EQ(ListCells(list, "Status"), Lines{"utworzone"});
    EXPECT_EQ(Rows("select Data from message,messagesend where messagesend.UserId=%d", planner), QStringList{"1|2026"});

    ExpectDialog("TACommisionEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "Heading"), "ZP-2600001-A");
        ExpectDialog("TACommisionContain", [](QWidget& card) {
            EXPECT_EQ(ListCells(card, "Norma"), (Lines{"", "100,000", "0,500", "6,250", "31,250"}));
            EXPECT_EQ(ListCells(card, "Odpady-norma"), (Lines{"", "", "", "", "1,250"}));
            EXPECT_EQ(ListCells(card, "Pozostało"), (Lines{"", "100,000", "1 Dt", "25 Dt", "31,250"}));
            EXPECT_EQ(ListCells(card, "TPZ ..."), (Lines{"", "", "TPZ", "", ""}));
            EXPECT_EQ(ListCells(card, "Etap"), (Lines{"0", "", "5", "10", ""}));
            Shot(card, "order_card");
        });
        Click(dialog, "BtnShow");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
    });
    Press(list, Qt::Key_Space);
}

// Another workstation deletes the order after its card has read the order and before its lines: the card shows the
// order with its lines as they were, never a heading over an empty card.
TEST_F(OrderWindows, AnOrdersCardShowsTheOrderAsItWasWhenDeletedMeanwhile)
{
    const TId id = Order();
    WriteBefore("from commisionrequest R", [&] { OrThrow(DeleteCommision(id)); });
    ExpectDialog("TACommisionContain", [&](QWidget& card) {
        EndWrites();
        EXPECT_EQ(ListCells(card, "Norma"), (Lines{"", "100,000", "0,500", "6,250", "31,250"}));
        EXPECT_EQ(ListCells(card, "Etap"), (Lines{"0", "", "5", "10", ""}));
    });
    ExecuteCommisionContain(id);
    EXPECT_FALSE(Exists("select Id from commision where Id=%d", id));
}

TEST_F(OrderWindows, ACoupledProductIsOrderedInWholeRuns)
{
    const TId coupling = OrThrow(InsertCompaund({.Code = "K1", .SourceItemId = Card.Frame}, {Card.Frame, 3}));
    OrThrow(AddCompaundItem(coupling, {AddItem({.Kind = TIndexKind::SemiProduct}), 2}));
    Order();
    CommCodeOf(TCommType::NonProduction);
    ExpectDialog("TACommisionEdit", [](QWidget& dialog) {
        EXPECT_FALSE(IsValid(dialog, "ECount"));
        ChooseEntry(dialog, "EKey", "ZN");
        EXPECT_EQ(TextOf(dialog, "EIndex"), "");
        EXPECT_EQ(TextOf(dialog, "ECount"), "") << "a kind without a product has no quantity either";
        EXPECT_TRUE(IsEnabled(dialog, "BtnOk"));
        ChooseEntry(dialog, "EKey", "ZP");
        EXPECT_EQ(TextOf(dialog, "ECount"), "9,500");
        FlushTimers();
        EXPECT_EQ(ListLines(dialog, "EOther"), Lines{"ZP-2600001-A | 25,000 | 2026.03.10"});
        // The active orders lie on the colour of a tip, below their rows too, and rules part their columns.
        const auto& others = Find<ListViewBase>(dialog, "EOther");
        const QImage look = others.viewport()->grab().toImage();
        EXPECT_EQ(look.pixelColor(look.width() / 2, look.height() - 3), InfoBackground);
        const int ruleX = others.columnViewportPosition(0) + others.columnWidth(0) - 1;
        EXPECT_NE(look.pixelColor(ruleX, others.visualRect(others.model()->index(0, 0)).center().y()), InfoBackground);
        Shot(dialog, "order_editor");
        Click(dialog, "LDiv");
        EXPECT_EQ(TextOf(dialog, "ECount"), "12,000");
        Click(dialog, "BtnOk");
    });
    EXPECT_TRUE(EditNewCommision({.CommCodeId = 1, .Code = "B", .VocabularyId = Card.Frame, .Count = 9'500}));
    EXPECT_EQ(Rows("select Count,CompaundCode from commision where Code='B' order by Id"),
              QStringList({"12000|2600002", "8000|2600002"}));
}

TEST_F(OrderWindows, AnOrderIsClosedAndReopenedKeepingItsQuantityAndBatch)
{
    const TId batch = OrThrow(InsertPart({.VocabularyId = Card.Frame, .Code = "P1"}));
    const TId id = AddCommision({.ProductId = Card.Frame, .Count = 25'000, .PartId = batch});
    const TId other = Order();
    const auto stored = [&] { return Rows("select Count,PartId,CloseDate from commision where Id=%d", id).first(); };

    ExpectDialog("TACommisionEdit", [](QWidget& dialog) {
        Click(dialog, "BtnClose");
        EXPECT_EQ(TextOf(dialog, "ECloseDate"), "2026-03-10");
        Type(dialog, "ECloseDate", "2026-03-09");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "ECloseDate", "2026-03-11");
        Click(dialog, "BtnOk");
    });
    EXPECT_TRUE(EditCommision(id));
    EXPECT_EQ(stored(), QString("25000|%1|%2").arg(batch).arg(ToDay(2026, 3, 11)));

    ExpectDialog("TACommisionEdit", [](QWidget& dialog) {
        EXPECT_FALSE(IsShown(dialog, "BtnShow"));
        Click(dialog, "BtnClose");
        Click(dialog, "BtnOk");
    });
    EXPECT_EQ(EditCommisionHeader(id), id);
    EXPECT_EQ(stored(), QString("25000|%1|0").arg(batch));

    ExpectDialog("TACommisionEdit", [](QWidget& dialog) {
        FlushTimers();
        DoubleClickRow(dialog, "ZP-2600002-A", "EOther");
    });
    EXPECT_EQ(ExecuteCommisionEdit(id), other);
}

TEST_F(OrderWindows, TheListFiltersSearchesAndDeletes)
{
    const TId old = Order();
    Execute("update commision set Number=2500007 where Id=%d", old);
    AddCommision({.ProductId = Card.Frame, .Count = 4'000, .AgentId = AddAgent("GALWAN"), .EndDate = Today()});
    AddCommision({.Kind = TCommType::NonProduct, .Code = "REMONT", .Info = "Hala 2"});
    AddCommision({.Kind = TCommType::NonProduction, .CloseDate = ToDay(2026, 3, 10)});

    QWidget& list = Open(TMenuItem::Commisions, "TACommisions");
    EXPECT_EQ(ListCells(list, "Numer"), (Lines{"2600002", "2600003"}));
    Click(list, "BtnActive");
    FlushTimers();
    EXPECT_EQ(ListCells(list, "Status"), Lines{"zamknięte"});
    Click(list, "BtnActive");
    Click(list, "BtnPrevious");
    FlushTimers();
    EXPECT_EQ(ListCells(list, "Rodzaj"), (Lines{"Wyrób", "Wyrób", "Wydział", "Ogólne"}));
    EXPECT_EQ(RowStyle(list, "2600002", 9).Color, QColor(Qt::red));
    Type(list, "ENumber", "3");
    FlushTimers();
    Shot(list, "order_list");

    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    Click(list, "BtnDelete");
    EXPECT_EQ(ListCells(list, "Numer"), (Lines{"2500007", "2600002", "2600004"}));
    LogInWith({});
    ExpectRightsRefusal();
    Click(list, "BtnDelete");
    list.close();

    ExpectDialog("TACommisions",
                 [](QWidget& shown) { EXPECT_THAT(FocusedLine(shown), testing::HasSubstr("2500007")); });
    MessageOpeners[TMessageKind::ProductionOrderStarted](QString("%1|2025").arg(old));
}

TEST_F(OrderWindows, TheListTellsTheOrdersStateFromItsDocumentsAndExecutedOperations)
{
    const auto labourOf = [](TId order) {
        return SelectAll<TId, TQuantity>(
            "select Id,Count from commisionrequest where CommisionId=%d and Pmr in (1,2,3)", order);
    };
    const auto execute = [&](TId order, TQuantity extra) {
        for (const auto& [line, count] : labourOf(order))
            AddPlannedLine({.CommisionId = order,
                            .RequestId = line,
                            .ItemId = Card.Cutting,
                            .Count = count + extra,
                            .Executed = count + extra});
        Execute("update commision set Doc=1 where Id=%d", order);
    };
    Order();
    const TId partly = Order();
    AddPlannedLine({.CommisionId = partly,
                    .RequestId = RequestOf(partly, Card.Cutting),
                    .ItemId = Card.Cutting,
                    .Count = 500,
                    .Executed = 400});
    Execute("update commision set Doc=1 where Id=%d", partly);
    const TId exactly = Order();
    execute(exactly, 0);
    const TId over = Order();
    execute(over, 100);
    const TId withoutLabour = AddCommision({.Kind = TCommType::NonProduct, .Code = "REMONT"});
    Execute("update commision set Doc=1 where Id=%d", withoutLabour);
    AddCommision({.Kind = TCommType::NonProduction, .CloseDate = ToDay(2026, 3, 10)});
    Execute("update commision set VocabularyId=%d where Id=%d", Card.Steel, Order());

    QWidget& list = Open(TMenuItem::Commisions, "TACommisions");
    Click(list, "BtnClosed");
    FlushTimers();
    EXPECT_EQ(ListCells(list, "Status"),
              (Lines{"utworzone", "w toku", "wykonane", "w toku", "w toku", "zamknięte", "utworzone"}));
    EXPECT_EQ(ListCells(list, "Rodzaj"), (Lines{"Wyrób", "Wyrób", "Wyrób", "Wyrób", "Wydział", "Ogólne", "Półwyrób"}));
    EXPECT_EQ(RowStyle(list, "2600003", 11).Color, QColor(0x80, 0x00, 0x80));
    EXPECT_EQ(RowStyle(list, "2600007", 3).Color, QColor(0x00, 0x00, 0xFF));
    // The product's code has a column of its own width, whatever the codes' lengths.
    EXPECT_EQ(Find<QTreeView>(list, "VList").columnWidth(4), 166);
}

TEST_F(OrderWindows, TheKeyEditorOpensAtItsNarrowSizeWithNothingCut)
{
    QWidget& keys = Open(TMenuItem::CommCodes, "TACommCodes");
    ExpectDialog("TACommCodeEdit", [](QWidget& dialog) {
        EXPECT_EQ(dialog.size(), QSize(260, 212)) << "the fields need 8 pixels more height than 204";
        for (const char* name : {"EType", "ECode", "EInfo", "EAccount", "BtnOk", "BtnCancel"}) {
            const QWidget& control = FindWidget(dialog, name);
            EXPECT_GE(control.width(), control.minimumSizeHint().width()) << name;
        }
    });
    Press(keys, Qt::Key_Insert);
}

TEST_F(OrderWindows, TheAttachedFilesButtonSaysWhatItHoldsAndWhereTheyLie)
{
    Order();
    const QString hint = "Załączone pliki w dowolnych formatach";
    QWidget& list = Open(TMenuItem::Commisions, "TACommisions");
    EXPECT_EQ(HintOf(list, "BtnShortcut"), hint);
    list.close();

    StorePathTemplate(TShortcutGroup::ProductionOrder, "/zlecenia/%zl.sy%/");
    EXPECT_EQ(HintOf(Open(TMenuItem::Commisions, "TACommisions"), "BtnShortcut"), hint + "\n/zlecenia/ZP-2600001-A/");
}

TEST_F(OrderWindows, ThePickersAcceptOnlyWhatTheirFiltersDo)
{
    const TId id = Order();
    const TId general = AddCommision({.Kind = TCommType::NonProduction});
    ExpectDialog("TACommisions", [](QWidget& list) {
        EXPECT_FALSE(IsShown(list, "BtnService"));
        EXPECT_FALSE(IsEnabled(list, "BtnOk"));
        EXPECT_TRUE(RowStyle(list, "2600002").Italic);
        FocusRow(list, "2600001");
        Press(list, Qt::Key_Return);
    });
    EXPECT_EQ(PickCommision(general, [](const CommisionChoice& order) { return order.ProductKind.has_value(); }), id);

    const auto isMaterial = [](const RequestChoice& line) { return line.Kind == TIndexKind::RawMaterial; };
    ExpectDialog("TACommisionContain", [](QWidget& card) {
        EXPECT_FALSE(IsEnabled(card, "BtnOk"));
        FocusRow(card, "<poza operacjami>");
        EXPECT_FALSE(IsEnabled(card, "BtnOk"));
        DoubleClickRow(card, "00-01-01-STAL");
    });
    EXPECT_EQ(PickCommisionRequest(id, RequestOf(id, Card.Cutting), isMaterial), RequestOf(id, Card.Steel));
    EXPECT_FALSE(PickCommisionRequest(general, 0, isMaterial));
}

// Another workstation deletes the order after its line's replacements window has read the line and before the order:
// the window shows the line with its order and its replacements, or, read again after the deletion, nothing; never the
// line's item beside no order.
TEST_F(OrderWindows, TheReplacementsWindowShowsTheLineAndItsOrderOfOneMoment)
{
    const TId sheet = AddItem({.Code = "BLACHA", .Name = "Blacha 2 mm", .Unit = "kg"});
    AddReplacement(Card.SteelLine, sheet, 2'000);
    const TId id = Order(10'000);
    WriteBefore(" where M.Id=", [&] { OrThrow(DeleteCommision(id)); });
    ExpectDialog("TACommisionReplacements", [&](QWidget& list) {
        EndWrites();
        const bool after = TextOf(list, "EItem").isEmpty();
        EXPECT_EQ(TextOf(list, "ECommision"), after ? "" : "ZP-2600001-A");
        EXPECT_EQ(ListCells(list, "Indeks"), after ? Lines{} : (Lines{"00-01-01-STAL", "00-01-01-BLACHA"}));
        Press(list, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteCommisionReplacements(RequestOf(id, Card.Steel)));
}

TEST_F(OrderWindows, ACardLineIsReplacedChangedAndRebuilt)
{
    const TId sheet = AddItem({.Code = "BLACHA", .Name = "Blacha 2 mm", .Unit = "kg"});
    AddReplacement(Card.SteelLine, sheet, 2'000);
    Receive(StockOf(TStockType::SUR), sheet, 30'000, 10'000);
    AddReservation({.OrderId = 1, .ExStockId = StockOf(TStockType::SUR), .VocabularyId = sheet, .Count = 4'000});
    const TId id = Order(10'000);
    const TId request = RequestOf(id, Card.Steel);

    ExpectDialog("TACommisionReplacements", [](QWidget& list) {
        ClickTitle(list, "Dostępne");
        ClickTitle(list, "Dostępne");
        EXPECT_EQ(ListLines(list), (Lines{"00-01-01-STAL | Stal S235 | 1,000 | 1,000 | 0,000",
                                          "00-01-01-BLACHA | Blacha 2 mm | 2,000 | 1,000 | 26,000"}));
        FlushTimers();
        EXPECT_EQ(ListCells(list, "Ilość", "VStocks"), Lines{"26,000"});
        EXPECT_EQ(list.minimumSize(), QSize(450, 450)) << "the product's name gives way";
        Shot(list, "order_replacements");
        Press(list, Qt::Key_Return);
    });
    EXPECT_EQ(PickCommisionReplacement(request, sheet), sheet);

    ExpectDialog("TACommisionContain", [](QWidget& card) {
        ExpectDialog("TACommisionReplacements", [](QWidget& list) { DoubleClickRow(list, "00-01-01-BLACHA"); });
        Press(card, Qt::Key_F11);
        EXPECT_THAT(FocusedLine(card), testing::HasSubstr("BLACHA | Blacha 2 mm | kg |  | 25,000"));

        ExpectDialog("TARecount", [](QWidget& dialog) {
            Type(dialog, "ECount", "20");
            Press(dialog, Qt::Key_Return);
        });
        Press(card, Qt::Key_Space);
        EXPECT_EQ(ListCells(card, "Norma").back(), "20,000");

        ExpectMessage("Jesteś pewien?", MsgButton::Yes);
        Press(card, Qt::Key_Insert);
        EXPECT_EQ(ListCells(card, "Norma").back(), "12,500");
    });
    ShowCommisionContain(id, request);
}

TEST_F(OrderWindows, TheOrdersCardHangsMaterialsOnlyUnderOperations)
{
    const TId table = AddItem({.Kind = TIndexKind::Product, .Code = "STOL"});
    const TId glue = AddItem({.Code = "KLEJ"});
    // The glue's line names the board's line, a material, as the operation that it belongs to.
    AddCard(table, {{.ItemId = Card.Cutting, .Count = 1'500, .Weight = 4, .Pmr = TPmr::Employee},
                    {.ItemId = Card.Steel, .Count = 5'000, .Weight = 4, .Parent = 0},
                    {.ItemId = glue, .Count = 100, .Weight = 5, .Parent = 1}});
    const TId order = AddCommision({.ProductId = table, .Count = 2'000});
    ExpectDialog("TACommisionContain", [](QWidget& card) {
        const Lines lines = ListLines(card);
        const auto lineOf = [&](const std::string& code) {
            return *std::ranges::find_if(lines,
                                         [&](const std::string& line) { return line.find(code) != std::string::npos; });
        };
        EXPECT_THAT(lineOf("STAL"), testing::StartsWith("   | 4 |")) << "under the cutting";
        EXPECT_THAT(lineOf("KLEJ"), testing::StartsWith(" | 5 |")) << "at the top, beside the operations";
        // Only the figures, the steps and the code are in fixed pitch.
        EXPECT_FALSE(RowStyle(card, "06-01-01-CIECIE", 5).FixedPitch) << "TPZ ...";
        EXPECT_FALSE(RowStyle(card, "06-01-01-CIECIE", 12).FixedPitch) << "PM";
        EXPECT_TRUE(RowStyle(card, "06-01-01-CIECIE", 6).FixedPitch) << "Norma";
    });
    ShowCommisionContain(order);
}

TEST_F(OrderWindows, ABatchComposesItsSymbolAndShowsItsLatestUse)
{
    const TId used = OrThrow(InsertPart({.VocabularyId = Card.Steel, .Code = "W-17", .PartName = "17"}));
    TFlowItem line = LineOf(Card.Steel, 1'000, 10'000);
    line.PartId = used;
    Receive(StockOf(TStockType::SUR), {line});
    Receive(StockOf(TStockType::SUR), {line});

    QWidget& list = Open(TMenuItem::BasePart, "TABasePart");
    EXPECT_FALSE(IsEnabled(list, "BtnAdd"));
    ChooseEntry(list, "EItem", "00-01-01-STAL");
    FlushTimers();
    ExpectDialog("TABasePartEdit", [](QWidget& dialog) {
        Type(dialog, "EPartName", "18");
        Type(dialog, "EUseTerm", "2027-01-31");
        EXPECT_EQ(TextOf(dialog, "ECode"), "18/2027-01-31");
        Shot(dialog, "batch_editor");
        Type(dialog, "ECode", "W-17");
        Type(dialog, "ESerial", "S9");
        ExpectMessage("Taki symbol partii już istnieje");
        Click(dialog, "BtnOk");
        Type(dialog, "ECode", "W-18");
        Click(dialog, "BtnOk");
    });
    Click(list, "BtnAdd");
    EXPECT_EQ(ListLines(list),
              (Lines{"W-17 | 17 |  |  | 2026-03-10 | PZ/00002/SUR", "W-18 | 18 | S9 | 2027-01-31 |  | "}));
    Shot(list, "batch_list");
    list.close();

    ExpectDialog("TABasePart", [](QWidget& picker) {
        EXPECT_EQ(ListCells(picker, "Data użycia").back(), FormatDate(Today()).toStdString());
        Press(picker, Qt::Key_Return);
    });
    EXPECT_EQ(PickBasePart({.ItemId = Card.Steel, .Current = used, .UsedOnDocument = {used + 1}}), used);
}

} // namespace
