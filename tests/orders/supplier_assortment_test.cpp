#include "order_window_test.h"

#include "data/items/trade_conditions.h"
#include "entries/orders.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"
#include "ui/lists/list_view.h"

namespace {

class SupplierAssortment : public OrderWindowTest {
protected:
    void SetUp() override
    {
        OrderWindowTest::SetUp();
        AddBuyersAndGoods();
        Glue = AddItem({.Kind = TIndexKind::RawMaterial, .Code = "B", .Name = "Klej", .Unit = "kg"});
        Gamma = AddAgent("GAMMA", "Gamma Hurt");
    }

    static void SaveTerms(const ExPrice& terms) { ASSERT_TRUE(Succeeded(SaveExPrice(terms))); }

    static TDatabaseIdArray SelectedIds(const QWidget& window)
    {
        return Find<ListViewBase>(window, "VList").SelectedIds();
    }

    TId Glue = 0;
    TId Gamma = 0;
};

// BETA's terms for A of the walk-through: 7,35 a piece, at least 10 in packs of 5, within 3 days, under its own
// code. The first supplier of an item is proposed as its default one; saving needs a price and a pack. The terms are
// shown again for editing, and deleted at once, the supplier's code with them.
TEST_F(SupplierAssortment, AnEntryIsAddedEditedAndDeletedWithoutAQuestion)
{
    ExpectDialog("TAExKwant", [&](QWidget& list) {
        EXPECT_EQ(TextOf(list, "GList"), "BETA: Beta Dom");
        EXPECT_EQ(ListTitles(list),
                  (Lines{"Indeks", "Nazwa", "j.m.", "Cena (PLN)", "Min", "Pak.", "Kod u dostawcy", "Dni"}));
        ExpectDialog("TAExKwantEdit", [](QWidget& editor) {
            ChooseEntry(editor, "EItem", "03-01-01-A");
            EXPECT_TRUE(IsChecked(editor, "BtnDefault"));
            EXPECT_EQ(TextOf(editor, "EUnit"), "szt");
            Type(editor, "EPrice", "7,35");
            EXPECT_FALSE(IsValid(editor, "GDivCount"));
            EXPECT_FALSE(IsEnabled(editor, "BtnOk"));
            Type(editor, "EDivCount", "5");
            Type(editor, "EMinCount", "10");
            Type(editor, "ESign", "BT-7");
            Type(editor, "EDays", "3");
            Shot(editor, "supplier_terms_edit");
            Click(editor, "BtnOk");
        });
        Press(list, Qt::Key_Insert);
        EXPECT_EQ(ListLines(list), (Lines{"03-01-01-A | Indeks A | szt | 7,35 | 10,000 | 5,000 | BT-7 | 3"}));
        Shot(list, "supplier_assortment");

        ExpectDialog("TAExKwantEdit", [](QWidget& editor) {
            EXPECT_EQ(TextOf(editor, "EItem"), "03-01-01-A");
            EXPECT_EQ(TextOf(editor, "EMinCount"), "10,000");
            EXPECT_TRUE(IsChecked(editor, "BtnDefault"));
            Type(editor, "EPrice", "7,50");
            Type(editor, "ESign", "");
            Click(editor, "BtnOk");
        });
        Press(list, Qt::Key_Space);
        EXPECT_EQ(ListCells(list, "Cena (PLN)"), (Lines{"7,50"}));
        EXPECT_EQ(GetIndexSign({Beta, Goods}), "");

        SaveTerms({.AgentId = Beta, .VocabularyId = Goods, .DivValue = 1'000, .Sign = "BT-7"});
        Press(list, Qt::Key_F5);
        Press(list, Qt::Key_Delete);
        EXPECT_TRUE(ListLines(list).empty());
    });
    EXPECT_FALSE(PickExKwant(Beta, 0, false));
    EXPECT_FALSE(GetExPrice({Beta, Goods}));
    EXPECT_EQ(GetIndexSign({Beta, Goods}), "");
}

// GAMMA supplies A first. BETA's entry is not proposed as the default one, and becomes it when ticked. The supplier
// choice lists both by their codes; an outside service may be bought from a supplier, but has no supplier to choose.
TEST_F(SupplierAssortment, TheDefaultSupplierIsTickedInTheEditorAndTheSuppliersOfAnItemAreChosen)
{
    SaveTerms({.AgentId = Gamma,
               .VocabularyId = Goods,
               .UnitId = UnitId("szt"),
               .Price = 80'000,
               .DivValue = 1'000,
               .IsMainSupplier = true});
    const TId service = AddItem({.Kind = TIndexKind::ExternalService, .Code = "LAK", .Name = "Lakierowanie"});
    SaveTerms({.AgentId = Beta, .VocabularyId = service, .Price = 500'000, .DivValue = 1'000});
    ExpectDialog("TAExKwant", [&](QWidget& list) {
        ExpectDialog("TAExKwantEdit", [](QWidget& editor) {
            ChooseEntry(editor, "EItem", "03-01-01-A");
            EXPECT_FALSE(IsChecked(editor, "BtnDefault"));
            Type(editor, "EPrice", "7,35");
            Type(editor, "EDivCount", "5");
            Click(editor, "BtnDefault");
            Click(editor, "BtnOk");
        });
        Press(list, Qt::Key_Insert);
        EXPECT_EQ(ListCells(list, "Indeks"), (Lines{"03-01-01-A", "05-01-01-LAK"}));
    });
    PickExKwant(Beta, 0, false);
    EXPECT_TRUE(GetExPrice({Beta, Goods})->IsMainSupplier);
    EXPECT_FALSE(GetExPrice({Gamma, Goods})->IsMainSupplier);

    ExpectDialog("TAExKwantChoise", [](QWidget& choice) {
        EXPECT_EQ(choice.windowTitle(), "Wybór dostawcy ...");
        EXPECT_EQ(TextOf(choice, "GList"), "03-01-01-A (szt)");
        EXPECT_EQ(ListCells(choice, "Dostawca"), (Lines{"BETA", "GAMMA"}));
        EXPECT_EQ(FocusedLine(choice), "GAMMA | Gamma Hurt | szt | 8,00 | 0,000 | 1,000 |  | ");
        Shot(choice, "supplier_choice");
        FocusRow(choice, "BETA");
        Press(choice, Qt::Key_Return);
    });
    EXPECT_EQ(PickIndexSupplier(Goods, Gamma), Beta);

    ExpectDialog("TAExKwantChoise", [](QWidget& choice) {
        EXPECT_EQ(choice.windowTitle(), "Dostawcy ...");
        EXPECT_TRUE(ListLines(choice).empty());
        EXPECT_FALSE(IsShown(choice, "BtnOk"));
    });
    ExecuteIndexSuppliers(service);
}

// Editing, deleting and accepting are about one entry, and "Edytuj" is not even offered for several. The entries
// selected at closing are selected at the next opening that names none. A supplier is chosen from several selected
// by the focused one.
TEST_F(SupplierAssortment, SeveralSelectedEntriesAreKeptAndOneIsChosen)
{
    SaveTerms({.AgentId = Beta, .VocabularyId = Goods, .Price = 73'500, .DivValue = 5'000});
    SaveTerms({.AgentId = Beta, .VocabularyId = Glue, .Price = 210'000, .DivValue = 1'000});
    SaveTerms({.AgentId = Gamma, .VocabularyId = Goods, .Price = 80'000, .DivValue = 1'000});
    ExpectDialog("TAExKwant", [](QWidget& list) {
        EXPECT_EQ(FocusedLine(list).substr(0, 10), "00-01-01-B");
        EXPECT_TRUE(IsShown(list, "BtnEdit"));
        SelectRows(list, {"00-01-01-B", "03-01-01-A"});
        for (const char* command : {"BtnOk", "BtnEdit", "BtnDelete"})
            EXPECT_FALSE(IsEnabled(list, command)) << command;
        EXPECT_FALSE(IsShown(list, "BtnEdit"));
        Press(list, Qt::Key_Escape);
    });
    EXPECT_FALSE(PickExKwant(Beta, Glue, true));

    ExpectDialog("TAExKwant", [&](QWidget& list) {
        EXPECT_EQ(SelectedIds(list), (TDatabaseIdArray{Glue, Goods}));
        EXPECT_FALSE(IsShown(list, "BtnOk"));
        Press(list, Qt::Key_Escape);
    });
    PickExKwant(Beta, 0, false);

    ExpectDialog("TAExKwant", [](QWidget& list) { Press(list, Qt::Key_Return); });
    EXPECT_EQ(PickExKwant(Beta, Goods, true), Goods);

    ExpectDialog("TAExKwantChoise", [](QWidget& choice) {
        SelectRows(choice, {"GAMMA", "BETA"}); // the first one focused
        EXPECT_TRUE(IsEnabled(choice, "BtnOk"));
        Press(choice, Qt::Key_Return);
    });
    EXPECT_EQ(PickIndexSupplier(Goods, Beta), Gamma);
}

TEST_F(SupplierAssortment, TheSupplierChoiceNeedsTheRightOfSupplierOrders)
{
    LogInWith({TRight::ContractorsEdit});
    ExpectRightsRefusal();
    EXPECT_FALSE(PickIndexSupplier(Goods, 0));
    ExpectDialog("TAExKwant", [](QWidget& list) { Press(list, Qt::Key_Escape); });
    PickExKwant(Beta, 0, false);
}

} // namespace
