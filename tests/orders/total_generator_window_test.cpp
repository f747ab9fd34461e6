#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "entries/menu.h"
#include "entries/production.h"
#include "orders/bindings.h"
#include "production/bindings.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/production.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"
#include "ui/edits/edit_button.h"
#include "ui/edits/panel_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTreeView>

namespace {

using Texts = QStringList;

// The cards' walk: RAMA's card for 10 (STAL 12,5 kg, SRUBA 40), 20 kg of steel at 4,20 and 60 screws at 0,15 in
// SUR, and ZP-2600001-A for 25 frames.
class TotalGeneratorWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindProductionEntries();
        BindOrderEntries();
        SetClock(QDateTime({2026, 3, 10}, {9, 0}));
        SetSystemDate(ToDay(2026, 3, 10));
        Card = AddFrameCard();
        Receive(StockOf(TStockType::SUR), {LineOf(Card.Steel, 20'000, 42'000), LineOf(Card.Screw, 60'000, 1'500)});
        Running = AddCommision({.ProductId = Card.Frame, .Count = 25'000});
    }

    static QWidget& OpenGenerator()
    {
        MenuOpeners[TMenuItem::TotalGenerator]();
        return ShownWindow("TATotalGenerator");
    }

    // HUTA sells steel at 4,10 a kilogram, SREBEX screws at 0,14 a piece, and a customer orders 30 frames.
    TId AddSuppliersAndCustomer()
    {
        Huta = AddAgent("HUTA", "Huta Stali");
        Srubex = AddAgent("SRUBEX", "Śrubex");
        Execute("insert into exprice set VocabularyId=%d, AgentId=%d, UnitId=%d, Price=41000, MinValue=0, DivValue=1",
                Card.Steel, Huta, UnitId("kg"));
        Execute("insert into exprice set VocabularyId=%d, AgentId=%d, UnitId=%d, Price=1400, MinValue=0, DivValue=1",
                Card.Screw, Srubex, UnitId("szt"));
        return AddOrder(AddAgent("ODBIORCA", "Odbiorca"), {{.ItemId = Card.Frame, .Count = 30'000}});
    }

    FrameCard Card;
    TId Running = 0;
    TId Huta = 0;
    TId Srubex = 0;
};

// Walk-through step 1: the running order needs 25 × 12,5 / 10 = 31,25 kg of steel and 100 screws, less what is in
// stock: 11,25 kg at 4,20 and 40 screws at 0,15, with no supplier yet. Closing writes nothing.
TEST_F(TotalGeneratorWindow, TheRunningOrderIsFilledWithWhatStockLacks)
{
    const QStringList before = DatabaseFingerprint();
    QWidget& generator = OpenGenerator();
    EXPECT_EQ(generator.size(), QSize(820, 600));
    EXPECT_EQ(generator.minimumSize(), QSize(800, 450));
    EXPECT_EQ(ListLines(generator), (Lines{"[ ] Zlecenia produkcyjne |  |  |  | ",
                                           "  [ ] ZP-2600001-A | Rama stalowa pozostało: 25 / 25 |  |  | ",
                                           "    [ ] 00-01-01-SRUBA | Śruba M8 |  | szt | 100,000",
                                           "    [ ] 00-01-01-STAL | Stal S235 |  | kg | 31,250"}));
    EXPECT_FALSE(IsValid(generator, "WList"));
    EXPECT_FALSE(IsEnabled(generator, "BtnGenerate"));

    TickRow(generator, "ZP-2600001-A");
    Click(generator, "BtnListFill");
    EXPECT_EQ(ListLines(generator, "WList"),
              (Lines{"[x] Zamówienia do dostawców |  |  |  |  |  |  |  |  | ",
                     "  [x] 00-01-01-STAL | Stal S235 | kg | 11,250 |  |  | 4,2000 | 47,2500 | PLN | ",
                     "  [x] 00-01-01-SRUBA | Śruba M8 | szt | 40,000 |  |  | 0,1500 | 6,0000 | PLN | "}));
    EXPECT_TRUE(IsValid(generator, "WList"));
    // The codes of the lines are in fixed pitch, the root's caption in the list's own font.
    EXPECT_FALSE(RowStyle(generator, "Zamówienia do dostawców", 0, "WList").FixedPitch);
    EXPECT_TRUE(RowStyle(generator, "00-01-01-STAL", 0, "WList").FixedPitch);
    // Every column shows at the first size, "*" in its 20 pixels.
    const auto& requirements = Find<QTreeView>(generator, "WList");
    EXPECT_EQ(requirements.columnWidth(5), 20);
    EXPECT_FALSE(requirements.horizontalScrollBar()->isVisible());
    // New production orders need a key, new supplier orders a symbol.
    EXPECT_FALSE(IsValid(generator, "EKey"));
    EXPECT_FALSE(IsValid(generator, "ECode"));
    ChooseEntry(generator, "EKey", "ZP");
    Type(generator, "ECode", "gen");
    EXPECT_EQ(TextOf(generator, "ECode"), "GEN");
    EXPECT_TRUE(IsEnabled(generator, "BtnGenerate"));
    Click(generator, "BtnMakeCom");
    EXPECT_EQ(TextOf(generator, "BtnGenerate"), "Generuj:\nzamówienia, rezerwacje");

    ExpectMessage("Dane zostały wyeksportowane do schowka");
    Click(generator, "BtnExport");
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("00-01-01-STAL\tStal S235\tkg\t11,250"));
    EXPECT_EQ(FocusedName(generator), "VList");
    Shot(generator, "total_generator_filled");

    // A source changed: the list is to be filled again.
    Click(generator, "BtnSrcStc");
    EXPECT_EQ(ListLines(generator, "WList"), Lines{});
    EXPECT_FALSE(IsEnabled(generator, "BtnGenerate"));
    Press(generator, Qt::Key_Escape);
    EXPECT_EQ(DatabaseFingerprint(), before);
}

// Walk-through step 2: the customer's 30 frames are served by the running order's 25 and 5 made anew, whose card
// adds 6,25 kg and 20 screws: 37,5 − 20 = 17,5 kg from HUTA at 4,10 and 120 − 60 = 60 screws from SRUBEX at 0,14.
TEST_F(TotalGeneratorWindow, ACustomerOrderIsMadeBoughtAndReservedInOneStep)
{
    const TId customer = AddSuppliersAndCustomer();
    ExpectDialog("TATotalGenerator", [](QWidget& generator) {
        // The order it was opened for comes ticked, open and focused.
        EXPECT_EQ(FocusedLine(generator), "  [x] 000001-ZAM | Odbiorca |  |  | ");
        EXPECT_EQ(ListLines(generator)[2], "    [x] 02-01-01-RAMA | Rama stalowa |  | szt | 30,000");
        TickRow(generator, "ZP-2600001-A");
        Click(generator, "BtnListFill");
        EXPECT_EQ(ListLines(generator, "WList"),
                  (Lines{"[x] Zlecenia produkcyjne |  |  |  |  |  |  |  |  | ",
                         "  [x] 02-01-01-RAMA | Rama stalowa | szt | 5,000 |  |  |  |  |  | ",
                         "[x] Zamówienia do dostawców |  |  |  |  |  |  |  |  | ",
                         "  [x] 00-01-01-STAL | Stal S235 | kg | 17,500 | Huta Stali |  | 4,1000 | 71,7500 | PLN | ",
                         "  [x] 00-01-01-SRUBA | Śruba M8 | szt | 60,000 | Śrubex |  | 0,1400 | 8,4000 | PLN | "}));
        ChooseEntry(generator, "EKey", "ZP");
        Type(generator, "EInfo", "GEN");
        Type(generator, "ECode", "GEN");
        Shot(generator, "total_generator_walk");
        // The higher supplier id's order first; the production order's number is 26 × 100000 + 2.
        ExpectMessage("Zarejestrować zamówienia, zlecenia i rezerwacje ?", MsgButton::Yes);
        ExpectMessage("Wygenerowano: \n\nZamówienia:\n260001-GEN\n260002-GEN\n\nZlecenia:\nZP-2600002-GEN\n\n"
                      "Oraz rezerwacje");
        Click(generator, "BtnGenerate");
        // Everything is served now, and the new order comes ticked.
        EXPECT_EQ(ListLines(generator, "WList"), Lines{});
        EXPECT_FALSE(IsEnabled(generator, "BtnGenerate"));
        EXPECT_FALSE(IsValid(generator, "VList"));
        FlushTimers();
        EXPECT_TRUE(IsValid(generator, "VList"));
    });
    ExecuteTotalGenerator(customer, TGeneratorSource::CustomerOrder);

    EXPECT_EQ(Rows("select C.Number,G.Code,R.VocabularyId,R.Count,R.Price from exordercard C join agent G on "
                   "G.Id=C.AgentId join exorderrequest R on R.OrderId=C.Id order by C.Id"),
              (Texts{QString("260001|SRUBEX|%1|60000|1400").arg(Card.Screw),
                     QString("260002|HUTA|%1|17500|41000").arg(Card.Steel)}));
    EXPECT_EQ(Rows("select count(*),sum(Count) from reservationwait where OrderId=%d", customer), Texts{"2|30000"});
    EXPECT_EQ(Rows("select count(*) from reservationwait"), Texts{"8"});
    MenuOpeners[TMenuItem::Commisions]();
    EXPECT_EQ(ListCells(ShownWindow("TACommisions"), "Numer").size(), 2U);
    MenuOpeners[TMenuItem::ExOrders]();
    EXPECT_EQ(ListCells(ShownWindow("TAExOrders"), "Dostawca").size(), 2U);
}

// The first load opens every kind; a reload keeps closed the kinds the user closed, but opens the focused one.
TEST_F(TotalGeneratorWindow, AReloadKeepsTheKindsTheUserClosed)
{
    AddSuppliersAndCustomer();
    QWidget& generator = OpenGenerator();
    const QString orders = "Zamówienia od odbiorców";
    const QString commisions = "Zlecenia produkcyjne";
    EXPECT_TRUE(IsExpanded(generator, orders));
    EXPECT_TRUE(IsExpanded(generator, commisions));
    ExpandRow(generator, commisions, false);
    FocusRow(generator, orders);
    Press(generator, Qt::Key_F5);
    EXPECT_TRUE(IsExpanded(generator, orders));
    EXPECT_FALSE(IsExpanded(generator, commisions));
    ExpandRow(generator, orders, false);
    Press(generator, Qt::Key_F5);
    EXPECT_TRUE(IsExpanded(generator, orders));
    EXPECT_FALSE(IsExpanded(generator, commisions));
    Press(generator, Qt::Key_Escape);
}

// The user makes six frames by a due date of his own, sets HUTA's minimum and packages aside at a price he typed,
// and buys the screws from HUTA, who has no terms for them. That is what is registered.
TEST_F(TotalGeneratorWindow, TheLineEditorsChangeWhatIsRegistered)
{
    AddSuppliersAndCustomer();
    // At least 10 kg, in packages of 4: 17,5 is raised to 20.
    Execute("update exprice set MinValue=10000, DivValue=4000 where AgentId=%d", Huta);
    QWidget& generator = OpenGenerator();
    TickRow(generator, "ZP-2600001-A");
    TickRow(generator, "000001-ZAM");
    Click(generator, "BtnListFill");
    EXPECT_EQ(ListCells(generator, "Ilość", "WList"), (Lines{"", "5,000", "", "20,000", "60,000"}));

    FocusRow(generator, "RAMA", "WList");
    ExpectDialog("TATotalGeneratorComEdit", [](QWidget& editor) {
        EXPECT_EQ(editor.window()->minimumSize(), QSize(290, 202));
        EXPECT_EQ(TextOf(editor, "ECount"), "5,000");
        EXPECT_EQ(TextOf(editor, "CUnit"), "szt");
        EXPECT_FALSE(IsEnabled(editor, "BtnOk"));
        Type(editor, "ECount", "4,999");
        EXPECT_FALSE(IsValid(editor, "ECount"));
        EXPECT_FALSE(IsEnabled(editor, "BtnOk"));
        Type(editor, "ECount", "5");
        EXPECT_TRUE(IsEnabled(editor, "BtnOk"));
        Type(editor, "ECount", "6");
        Type(editor, "EEndDate", "2026-04-30");
        Click(editor, "BtnOk");
    });
    Press(generator, Qt::Key_Return);

    FocusRow(generator, "STAL", "WList");
    ExpectDialog("TATotalGeneratorOrdEdit", [](QWidget& editor) {
        EXPECT_EQ(TextOf(editor, "CUnit"), "kg = 17,500 kg; Zamawiamy: 20,000 kg");
        Type(editor, "ECount", "17,499");
        EXPECT_FALSE(IsValid(editor, "ECount"));
        Type(editor, "ECount", "17,5");
        Click(editor, "BtnCancelKwant");
        EXPECT_EQ(TextOf(editor, "CUnit"), "kg = 17,500 kg; Zamawiamy: 17,500 kg");
        Type(editor, "EPrice", "3,99");
        EXPECT_EQ(TextOf(editor, "CValue"), "PLN/kg; Wartość: 69,8250 PLN");
        Shot(editor, "total_generator_ord_edit");
        Click(editor, "BtnOk");
    });
    Press(generator, Qt::Key_Return);

    FocusRow(generator, "SRUBA", "WList");
    ExpectDialog("TATotalGeneratorOrdEdit", [](QWidget& editor) {
        ChooseEntry(editor, "ESupplier", "HUTA");
        EXPECT_EQ(TextOf(editor, "EPrice"), "0,00");
        EXPECT_FALSE(IsValid(editor, "EPrice"));
        EXPECT_EQ(TextOf(editor, "EDays"), "0");
        EXPECT_EQ(TextOf(editor, "CUnit"), "szt = 60,000 szt; Zamawiamy: 60,000 szt");
        Click(editor, "BtnOk");
    });
    Press(generator, Qt::Key_Return);
    EXPECT_EQ(ListLines(generator, "WList"),
              (Lines{"[x] Zlecenia produkcyjne |  |  |  |  |  |  |  |  | ",
                     "  [x] 02-01-01-RAMA | Rama stalowa | szt | 6,000 |  |  |  |  |  | 2026-04-30",
                     "[x] Zamówienia do dostawców |  |  |  |  |  |  |  |  | ",
                     "  [x] 00-01-01-STAL | Stal S235 | kg | 17,500 | Huta Stali |  | 3,9900 | 69,8250 | PLN | ",
                     "  [x] 00-01-01-SRUBA | Śruba M8 | szt | 60,000 | Huta Stali |  | 0,0000 | 0,0000 | PLN | "}));

    ChooseEntry(generator, "EKey", "ZP");
    Type(generator, "ECode", "GEN");
    ExpectMessage("Zarejestrować zamówienia, zlecenia i rezerwacje ?", MsgButton::Yes);
    ExpectMessage("Wygenerowano: \n\nZamówienia:\n260001-GEN\n\nZlecenia:\nZP-2600002-\n\nOraz rezerwacje");
    Click(generator, "BtnGenerate");
    EXPECT_EQ(Rows("select R.VocabularyId,R.Count,R.Price from exorderrequest R order by R.Price desc"),
              (Texts{QString("%1|17500|39900").arg(Card.Steel), QString("%1|60000|0").arg(Card.Screw)}));
    EXPECT_EQ(Rows("select Count,EndDate from commision where Number=2600002"),
              Texts{QString("6000|%1").arg(ToDay(2026, 4, 30))});
}

// The item stays read-only, but its button still offers both ways of searching: the choice only changes the glyph, is
// kept for the next time, and opens the item's card as the button does.
TEST_F(TotalGeneratorWindow, TheItemButtonKeepsItsChoiceThoughTheItemIsFixed)
{
    AddSuppliersAndCustomer();
    QWidget& generator = OpenGenerator();
    TickRow(generator, "ZP-2600001-A");
    TickRow(generator, "000001-ZAM");
    Click(generator, "BtnListFill");
    const auto itemButton = [](QWidget& editor) -> EditButton& {
        return *dynamic_cast<TPanelEdit&>(FindWidget(editor, "EItem")).Button();
    };
    for (const auto& [row, editorName] :
         {std::pair{"RAMA", "TATotalGeneratorComEdit"}, {"STAL", "TATotalGeneratorOrdEdit"}}) {
        FocusRow(generator, row, "WList");
        ExpectDialog(editorName, [&](QWidget& editor) {
            EditButton& button = itemButton(editor);
            ASSERT_NE(button.menu(), nullptr);
            QStringList modes;
            for (const QAction* mode : button.menu()->actions())
                modes << mode->text() + ": " + mode->toolTip();
            EXPECT_EQ(modes, (QStringList{"&Słownik: Zmień: szukanie przez Słownik",
                                          "&Magazyn: Zmień: szukanie przez Magazyn"}));
            EXPECT_EQ(button.Value(), 0);
            ExpectDialog("TAIndexEdit", [](QWidget& card) { Click(card, "BtnCancel"); });
            ChooseMode(editor, "EItem", "&Magazyn");
            EXPECT_EQ(button.Value(), 1);
            Click(editor, "BtnCancel");
        });
        Press(generator, Qt::Key_Return);
        ExpectDialog(editorName, [&](QWidget& editor) {
            EXPECT_EQ(itemButton(editor).Value(), 1);
            Click(editor, "BtnCancel");
        });
        Press(generator, Qt::Key_Return);
    }
}

// Welding ordered by a customer is a line without a supplier: its purchase editor opens on the supplier, and the
// supplier chosen there makes it a line of a supplier order, 3 at 2,00.
TEST_F(TotalGeneratorWindow, ALabourLineWithASupplierIsBought)
{
    AddSuppliersAndCustomer();
    const TId welding = AddItem({.Kind = TIndexKind::Operation, .Code = "SPAW", .Name = "Spawanie"});
    AddOrder(AddAgent("KLIENT"), {{.ItemId = welding, .Count = 3'000}});
    QWidget& generator = OpenGenerator();
    TickRow(generator, "000002-ZAM");
    Click(generator, "BtnListFill");
    EXPECT_EQ(ListCells(generator, "Indeks", "WList"), (Lines{"Zlecenia produkcyjne", "06-01-01-SPAW"}));
    FocusRow(generator, "SPAW", "WList");
    ExpectDialog("TATotalGeneratorOrdEdit", [](QWidget& editor) {
        EXPECT_EQ(FocusedName(editor), "ESupplier");
        EXPECT_FALSE(IsEnabled(editor, "BtnOk"));
        ChooseEntry(editor, "ESupplier", "SRUBEX");
        Type(editor, "EPrice", "2");
        Click(editor, "BtnOk");
    });
    Press(generator, Qt::Key_Return);
    EXPECT_EQ(ListCells(generator, "Indeks", "WList"), (Lines{"Zamówienia do dostawców", "06-01-01-SPAW"}));

    ChooseEntry(generator, "EKey", "ZP");
    Type(generator, "ECode", "GEN");
    ExpectMessage("Zarejestrować zamówienia, zlecenia i rezerwacje ?", MsgButton::Yes);
    ExpectMessage("Wygenerowano: \n\nZamówienia:\n260001-GEN\n\nOraz rezerwacje");
    Click(generator, "BtnGenerate");
    EXPECT_EQ(Rows("select C.AgentId,R.VocabularyId,R.Count,R.Price from exorderrequest R"
                   " join exordercard C on C.Id=R.OrderId"),
              Texts{QString("%1|%2|3000|20000").arg(Srubex).arg(welding)});
}

// A bought line without a supplier may be priced at 0 without a warning; once a supplier is chosen the 0 is dark red.
TEST_F(TotalGeneratorWindow, AZeroPriceWarnsOnlyWithASupplier)
{
    Execute("update vocabulary4 set Price=0 where Id=%d", Card.Screw);
    AddAgent("HUTA", "Huta Stali");
    QWidget& generator = OpenGenerator();
    TickRow(generator, "ZP-2600001-A");
    Click(generator, "BtnListFill");
    FocusRow(generator, "SRUBA", "WList");
    ExpectDialog("TATotalGeneratorOrdEdit", [](QWidget& editor) {
        EXPECT_EQ(TextOf(editor, "EPrice"), "0,00");
        EXPECT_TRUE(IsValid(editor, "EPrice"));
        ChooseEntry(editor, "ESupplier", "HUTA");
        EXPECT_FALSE(IsValid(editor, "EPrice"));
        Click(editor, "BtnOk");
    });
    Press(generator, Qt::Key_Return);
}

// What changed after the fill is not registered: the list is filled again. An unticked line makes nothing, and
// declining the question writes nothing.
TEST_F(TotalGeneratorWindow, OnlyWhatTheUserSawIsRegistered)
{
    AddSuppliersAndCustomer();
    const QStringList before = DatabaseFingerprint();
    QWidget& generator = OpenGenerator();
    TickRow(generator, "ZP-2600001-A");
    Click(generator, "BtnListFill");
    ChooseEntry(generator, "EKey", "ZP");
    Type(generator, "ECode", "GEN");
    ExpectMessage("Zarejestrować zamówienia, zlecenia i rezerwacje ?", MsgButton::Cancel);
    Click(generator, "BtnGenerate");
    EXPECT_EQ(DatabaseFingerprint(), before);

    TickRow(generator, "000001-ZAM");
    ExpectMessage("Zarejestrować zamówienia, zlecenia i rezerwacje ?", MsgButton::Yes);
    ExpectMessage("Zmieniły się parametry wejściowe - nastąpi ponowne \"Wypełnienie listy potrzebnych indeksów\"");
    Click(generator, "BtnGenerate");
    EXPECT_EQ(DatabaseFingerprint(), before);
    EXPECT_EQ(
        ListCells(generator, "Indeks", "WList"),
        (Lines{"Zlecenia produkcyjne", "02-01-01-RAMA", "Zamówienia do dostawców", "00-01-01-STAL", "00-01-01-SRUBA"}));

    TickRow(generator, "RAMA", "WList");
    ExpectMessage("Zarejestrować zamówienia, zlecenia i rezerwacje ?", MsgButton::Yes);
    ExpectMessage("Wygenerowano: \n\nZamówienia:\n260001-GEN\n260002-GEN\n\nOraz rezerwacje");
    Click(generator, "BtnGenerate");
    EXPECT_EQ(Rows("select count(*) from commision"), Texts{"1"});
}

// A card that contains itself through another stops the fill with a word, and leaves nothing to register.
TEST_F(TotalGeneratorWindow, ACardCycleIsRefused)
{
    // As a card written before the cards' editor refused such loops.
    const TId card = Insert("insert into limits set VocabularyId=%d, Template=0, Count=1", Card.Screw);
    Execute("insert into limitcontent set LimitId=%d, VocabularyId=%d, Count=1000", card, Card.Frame);
    QWidget& generator = OpenGenerator();
    TickRow(generator, "ZP-2600001-A");
    ExpectMessage("Zapętlenie Kart Technologicznych");
    Click(generator, "BtnListFill");
    EXPECT_EQ(ListLines(generator, "WList"), Lines{});
    EXPECT_FALSE(IsEnabled(generator, "BtnGenerate"));
}

// Without the rights for reservations the box starts unticked, and ticking it asks for somebody who has them.
TEST_F(TotalGeneratorWindow, ABoxWithoutItsRightsAsksForAnotherUser)
{
    LogInWith({TRight::ProductionOrdersEdit, TRight::SupplierOrdersEdit});
    QWidget& generator = OpenGenerator();
    EXPECT_TRUE(IsChecked(generator, "BtnMakeCom"));
    EXPECT_TRUE(IsChecked(generator, "BtnMakeOrd"));
    EXPECT_FALSE(IsChecked(generator, "BtnMakeRsv"));
    ExpectRightsRefusal();
    Click(generator, "BtnMakeRsv");
    EXPECT_FALSE(IsChecked(generator, "BtnMakeRsv"));
}

} // namespace
