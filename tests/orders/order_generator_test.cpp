#include "order_window_test.h"

#include "core/sql/sql.h"
#include "data/items/trade_conditions.h"
#include "entries/menu.h"
#include "support/master_data.h"
#include "support/production.h"
#include "support/ui/lists.h"

namespace {

// Working date 2025-03-10. A table of the workshop needs 22 of the goods A, which BETA sells at 7,35 with a minimum of
// 10 and in fives, and 3 of the board B, which GAMMA sells at 2,00 a piece.
class SupplierOrderGenerator : public OrderWindowTest {
protected:
    void SetUp() override
    {
        OrderWindowTest::SetUp();
        AddBuyersAndGoods();
        Gamma = AddAgent("GAMMA", "Gamma Drewno");
        Euro = AddAgent("EURO", "Euro Holz");
        Execute("update agent set ValutId=%d where Id=%d", AddValut("EUR"), Euro);
        Board = AddItem({.Kind = TIndexKind::RawMaterial, .Code = "B", .Name = "Płyta"});
        Table = AddItem({.Kind = TIndexKind::Product, .Code = "STOL", .Name = "Stół"});
        AddCard(Table, {{.ItemId = Goods, .Count = 22'000}, {.ItemId = Board, .Count = 3'000}});
        AddCommision({.ProductId = Table, .Count = 1'000});
        AddSupplierTerms(Goods);
        OrThrow(SaveExPrice({.AgentId = Gamma,
                             .VocabularyId = Board,
                             .UnitId = UnitId("szt"),
                             .Price = 20'000,
                             .MinValue = 1'000,
                             .DivValue = 1'000,
                             .IsMainSupplier = true}));
    }

    static QWidget& OpenGenerator()
    {
        MenuOpeners[TMenuItem::ExOrderMediator]();
        return ShownWindow("TAExOrderMediator");
    }

    // Ins: the editor takes a supplier, an item and a quantity, and saves the price that the terms propose.
    static void AddLine(QWidget& generator, const QString& supplier, const QString& item, const QString& count)
    {
        ExpectDialog("TAExOrderMediatorEdit", [&](QWidget& editor) {
            ChooseEntry(editor, "ESupplier", supplier);
            ChooseEntry(editor, "EItem", item);
            Type(editor, "ECount", count);
            Click(editor, "BtnOk");
        });
        Press(generator, Qt::Key_Insert);
    }

    TId Gamma = 0;
    TId Euro = 0;
    TId Board = 0;
    TId Table = 0;
};

// The list is filled from the open production order; the line of A proposes BETA's pack, and "Generuj" makes an order
// for each supplier and announces both.
TEST_F(SupplierOrderGenerator, FillsTheListFromAProductionOrderAndOrdersFromEachSupplier)
{
    const TId buyer = AddRecipient("tomasz", TMessageKind::SupplierOrder);
    QWidget& generator = OpenGenerator();
    EXPECT_FALSE(IsValid(generator, "EList"));
    ExpectDialog("TAExOrderMediatorAdd", [](QWidget& choice) {
        EXPECT_EQ(ListLines(choice), Lines{"[x] ZP-2500001-A | 02-01-01-STOL | szt | 1,000 | 0,000"});
        Shot(choice, "generator_demand_choice");
        Click(choice, "BtnOk");
    });
    Press(generator, QKeyCombination(Qt::ControlModifier, Qt::Key_Insert));
    EXPECT_EQ(ListLines(generator, "EList"),
              (Lines{"00-01-01-B | Płyta | szt | 3,000 | GAMMA | ", "03-01-01-A | Indeks A | szt | 22,000 | BETA | "}));
    EXPECT_TRUE(IsValid(generator, "EList"));
    Shot(generator, "generator");

    FocusRow(generator, "BETA", "EList");
    ExpectDialog("TAExOrderMediatorEdit", [this](QWidget& editor) {
        EXPECT_EQ(TextOf(editor, "ESupplier"), "BETA");
        EXPECT_EQ(TextOf(editor, "ESign"), "BETA-" + QString::number(Goods));
        EXPECT_EQ(TextOf(editor, "EDays"), "7");
        EXPECT_EQ(TextOf(editor, "ECount"), "22,000");
        EXPECT_EQ(TextOf(editor, "EPrice"), "7,35");
        EXPECT_EQ(TextOf(editor, "CUnit"), "szt = 22,000 szt; Zam: 25,000 szt");
        EXPECT_EQ(TextOf(editor, "CValue"), "PLN/szt; Wart: 183,7500 PLN");
        EXPECT_FALSE(IsEnabled(editor, "BtnOk"));
        Shot(editor, "generator_line_editor");
    });
    Press(generator, Qt::Key_Space);

    ExpectMessage("Zarejestrować zamówienia?", MsgButton::Yes);
    ExpectMessage("250001, 250002");
    Press(generator, Qt::Key_F9);
    EXPECT_EQ(Rows("select O.Number,O.Code,A.Code,R.Count,R.Price from exordercard O join agent A on A.Id=O.AgentId"
                   " join exorderrequest R on R.OrderId=O.Id order by O.Number"),
              (QStringList{"250001|AUTOMATYCZNE|BETA|25000|73500", "250002|AUTOMATYCZNE|GAMMA|3000|20000"}));
    EXPECT_EQ(Rows("select M.Data from message M join messagesend S on S.MessageId=M.Id where S.UserId=%d and M.Kind=2"
                   " order by M.Id",
                   buyer),
              (QStringList{QString::number(SelectValue("select Id from exordercard where Number=250001")),
                           QString::number(SelectValue("select Id from exordercard where Number=250002"))}));
    EXPECT_TRUE(ListLines(generator, "EList").empty());
    EXPECT_FALSE(IsEnabled(generator, "BtnGenerate"));
}

// The same item from the same supplier twice bars "Generuj" until one line goes to another supplier, who buys in the
// base currency for want of one of his own.
TEST_F(SupplierOrderGenerator, ADuplicateLineBarsGeneratingAndASupplierWithoutCurrencyBuysInTheBaseOne)
{
    QWidget& generator = OpenGenerator();
    AddLine(generator, "BETA", "03-01-01-A", "30");
    AddLine(generator, "BETA", "03-01-01-A", "12");
    const CellStyle duplicate = RowStyle(generator, "12,000", 4, "EList");
    EXPECT_TRUE(duplicate.Bold);
    EXPECT_EQ(duplicate.Color, QColor(255, 0, 0));
    EXPECT_FALSE(IsEnabled(generator, "BtnGenerate"));
    EXPECT_FALSE(IsValid(generator, "EList"));

    FocusRow(generator, "12,000", "EList");
    ExpectDialog("TAExOrderMediatorEdit", [](QWidget& editor) {
        ChooseEntry(editor, "ESupplier", "EURO");
        // No terms: the base unit, and a price to be typed.
        EXPECT_EQ(TextOf(editor, "EPrice"), "0,00");
        EXPECT_FALSE(IsValid(editor, "EPrice"));
        EXPECT_FALSE(IsEnabled(editor, "BtnOk"));
        Type(editor, "EPrice", "2");
        EXPECT_EQ(TextOf(editor, "CValue"), "EUR/szt; Wart: 24,0000 EUR");
        ChooseEntry(editor, "ESupplier", "GAMMA");
        Type(editor, "EPrice", "2");
        EXPECT_EQ(TextOf(editor, "CValue"), "PLN/szt; Wart: 24,0000 PLN");
        Click(editor, "BtnOk");
    });
    Press(generator, Qt::Key_Space);
    EXPECT_FALSE(RowStyle(generator, "30,000", 4, "EList").Bold);
    EXPECT_TRUE(IsEnabled(generator, "BtnGenerate"));

    // Del takes the selected line away; closing with lines left asks first.
    FocusRow(generator, "GAMMA", "EList");
    Press(generator, Qt::Key_Delete);
    EXPECT_EQ(ListCells(generator, "Dostwca", "EList"), Lines{"BETA"});
    ExpectMessage("Dane nie zostały użyte", MsgButton::Cancel);
    Press(generator, Qt::Key_Escape);
    EXPECT_TRUE(IsWindowShown("TAExOrderMediator"));
}

// A new line needs an item and a quantity; a box of 12 needs 2,5 boxes for 30 pieces, ordered as 6 under the terms.
TEST_F(SupplierOrderGenerator, ANewLineConvertsItsNeedIntoTheSuppliersBoxes)
{
    Execute("insert into recount set VocabularyId=%d, Pos=1, UnitId=%d, Nominator=12, Denominator=1", Board,
            UnitId("kg"));
    OrThrow(SaveExPrice({.AgentId = Euro,
                         .VocabularyId = Board,
                         .UnitId = UnitId("kg"),
                         .Price = 100'000,
                         .MinValue = 5'000,
                         .DivValue = 2'000}));
    QWidget& generator = OpenGenerator();
    ExpectDialog("TAExOrderMediatorEdit", [](QWidget& editor) {
        EXPECT_FALSE(IsValid(editor, "EItem"));
        ChooseEntry(editor, "ESupplier", "EURO");
        ChooseEntry(editor, "EItem", "00-01-01-B");
        EXPECT_FALSE(IsValid(editor, "ECount"));
        EXPECT_FALSE(IsEnabled(editor, "BtnOk"));
        Type(editor, "ECount", "30");
        EXPECT_EQ(TextOf(editor, "CUnit"), "szt = 2,500 kg; Zam: 6,000 kg");
        EXPECT_EQ(TextOf(editor, "CValue"), "EUR/kg; Wart: 60,0000 EUR");
        Click(editor, "BtnCancelKwant");
        EXPECT_EQ(TextOf(editor, "CUnit"), "szt = 2,500 kg; Zam: 2,500 kg");
        Click(editor, "BtnOk");
    });
    Press(generator, Qt::Key_Insert);
    // GAMMA sells the board too.
    EXPECT_EQ(ListLines(generator, "EList"), Lines{"00-01-01-B | Płyta | szt | 30,000 | EURO | *"});
    // The supplier's terms set aside, 2,5 boxes go on the order. Enter generates, as the default button.
    ExpectMessage("Zarejestrować zamówienia?", MsgButton::Yes);
    ExpectMessage("250001");
    Press(generator, Qt::Key_Return);
    EXPECT_EQ(Rows("select R.Count,R.UnitId,O.ValutId from exorderrequest R join exordercard O on O.Id=R.OrderId"),
              QStringList{QString("2500|%1|%2")
                              .arg(UnitId("kg"))
                              .arg(SelectValue("select Id from valut where "
                                               "Code='EUR'"))});
}

// A line's item is fixed once it is in the list: "Ceny / Kody" keeps it, and with it the price typed and the terms set
// aside; only the supplier's code is read again.
TEST_F(SupplierOrderGenerator, TheAssortmentLeavesAFixedLineAsItWas)
{
    QWidget& generator = OpenGenerator();
    ExpectDialog("TAExOrderMediatorEdit", [](QWidget& editor) {
        ChooseEntry(editor, "ESupplier", "GAMMA");
        ChooseEntry(editor, "EItem", "00-01-01-B");
        Type(editor, "ECount", "3");
        Click(editor, "BtnOk");
    });
    Press(generator, Qt::Key_Insert);
    Execute("insert into sign set VocabularyId=%d, AgentId=%d, Sign='G-PL'", Board, Gamma);
    ExpectDialog("TAExOrderMediatorEdit", [](QWidget& editor) {
        Type(editor, "EPrice", "2,50");
        Click(editor, "BtnCancelKwant");
        TakeFromTheSuppliersTerms(editor, "00-01-01-B");
        EXPECT_EQ(TextOf(editor, "EItem"), "00-01-01-B");
        EXPECT_EQ(TextOf(editor, "EPrice"), "2,50");
        EXPECT_TRUE(IsChecked(editor, "BtnCancelKwant"));
        EXPECT_EQ(TextOf(editor, "ESign"), "G-PL");
        EXPECT_EQ(FocusedName(editor), "ECount");
        EXPECT_EQ(TextOf(editor, "CValue"), "PLN/szt; Wart: 7,5000 PLN");
        Click(editor, "BtnOk");
    });
    Press(generator, Qt::Key_Space);
    ExpectMessage("Zarejestrować zamówienia?", MsgButton::Yes);
    ExpectMessage("250001");
    Press(generator, Qt::Key_F9);
    EXPECT_EQ(Rows("select VocabularyId,Count,Price from exorderrequest"),
              QStringList{QString("%1|3000|25000").arg(Board)});
}

// The pattern ticks and unticks the orders of its products; an acceptance with nothing ticked empties the list.
TEST_F(SupplierOrderGenerator, TheChoiceTicksOrdersByTheirProductsPattern)
{
    AddCommision({.ProductId = AddItem({.Kind = TIndexKind::Product, .Code = "LAWA"}), .Count = 2'000});
    QWidget& generator = OpenGenerator();
    ExpectDialog("TAExOrderMediatorAdd", [](QWidget& choice) {
        Click(choice, "BtnUntick");
        EXPECT_EQ(ListLines(choice), (Lines{"[ ] ZP-2500001-A | 02-01-01-STOL | szt | 1,000 | 0,000",
                                            "[ ] ZP-2500002-A | 02-01-01-LAWA | szt | 2,000 | 0,000"}));
        Type(choice, "EMask", "02-01-01-LAWA");
        Click(choice, "BtnTick");
        EXPECT_EQ(ListLines(choice), (Lines{"[ ] ZP-2500001-A | 02-01-01-STOL | szt | 1,000 | 0,000",
                                            "[x] ZP-2500002-A | 02-01-01-LAWA | szt | 2,000 | 0,000"}));
        Click(choice, "BtnUntick");
        Click(choice, "EMinState");
        Click(choice, "BtnOk");
    });
    Press(generator, QKeyCombination(Qt::ControlModifier, Qt::Key_Insert));
    EXPECT_TRUE(ListLines(generator, "EList").empty());
}

} // namespace

// "Wybierz" takes a supplier of the item from those who sell it, and "Ceny / Kody" an item from the supplier's
// assortment, each with its terms.
TEST_F(SupplierOrderGenerator, ALineChoosesItsSupplierAmongTheItemsAndItsItemInTheAssortment)
{
    OrThrow(SaveExPrice({.AgentId = Euro,
                         .VocabularyId = Board,
                         .UnitId = UnitId("szt"),
                         .Price = 100'000,
                         .MinValue = 1'000,
                         .DivValue = 1'000}));
    QWidget& generator = OpenGenerator();
    ExpectDialog("TAExOrderMediatorEdit", [](QWidget& editor) {
        EXPECT_FALSE(IsEnabled(editor, "BtnChoose"));
        ChooseEntry(editor, "EItem", "00-01-01-B");
        Type(editor, "ECount", "3");
        ExpectDialog("TAExKwantChoise", [](QWidget& choice) {
            EXPECT_EQ(ListCells(choice, "Dostawca"), (Lines{"EURO", "GAMMA"}));
            FocusRow(choice, "EURO");
            Press(choice, Qt::Key_Return);
        });
        Click(editor, "BtnChoose");
        EXPECT_EQ(TextOf(editor, "ESupplier"), "EURO");
        EXPECT_EQ(TextOf(editor, "CValue"), "EUR/szt; Wart: 30,0000 EUR");

        ChooseEntry(editor, "ESupplier", "BETA");
        TakeFromTheSuppliersTerms(editor, "03-01-01-A");
        EXPECT_EQ(TextOf(editor, "EItem"), "03-01-01-A");
        EXPECT_EQ(TextOf(editor, "CUnit"), "szt = 3,000 szt; Zam: 10,000 szt");
        Click(editor, "BtnOk");
    });
    Press(generator, Qt::Key_Insert);
    EXPECT_EQ(ListLines(generator, "EList"), Lines{"03-01-01-A | Indeks A | szt | 3,000 | BETA | "});
}
