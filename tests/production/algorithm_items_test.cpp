#include "data/costing/algorithm_items.h"
#include "data/costing/algorithms.h"
#include "production/assignments/algorithm_items_window.h"
#include "support/items.h"
#include "support/production.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"

namespace {

class AlgorithmItems : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Card = AddFrameCard();
        Lamp = AddItem({.Kind = TIndexKind::Goods, .Code = "LAMPA", .Name = "Lampa"});
        Standard = OrThrow(InsertAlgoritm({.Code = "STD", .Info = "Koszt i narzut", .FormulaE = "!MAT+!OPR"}));
        Other = OrThrow(InsertAlgoritm({.Code = "INNY", .Info = "Inny"}));
    }

    static TId AlgorithmOf(TId item) { return SelectValue("select AlgoritmId from vocabulary4 where Id=%d", item); }

    static void Choose(QWidget& window, const QString& code)
    {
        Type(window, "EAlgoritm", code);
        FlushTimers();
    }

    static void AddByMask(QWidget& window, const QString& mask, bool notAssignedOnly = true)
    {
        ExpectDialog("TAIndexWildCard", [=](QWidget& dialog) {
            Type(dialog, "EItem", mask);
            if (!notAssignedOnly) {
                Click(dialog, "ENotUsed");
                ExpectMessage("Aktualnie przypisane indeksy również zostaną wybrane", MsgButton::Yes);
            }
            Click(dialog, "BtnOk");
        });
        ExpectDialog("TAIndexWildCard", [](QWidget&) {});
        Press(window, Qt::Key_Insert);
    }

    FrameCard Card;
    TId Lamp = 0;
    TId Standard = 0;
    TId Other = 0;
};

TEST_F(AlgorithmItems, RamaIsAssignedAndTakenFromAnotherAlgorithmOnlyWhenAsked)
{
    OrThrow(AssignAlgoritmItems(Other, {.Mask = "03"}));
    ShowAlgoritmConnection();
    QWidget& window = ShownWindow("TAAlgoritmConnection");
    // Neither the materials nor the operations are priced by an algorithm.
    EXPECT_EQ(ListLines(window), (Lines{"02-01-01-RAMA | Rama stalowa | szt"}));
    EXPECT_EQ(TextOf(window, "LInfo"), "Lista zawiera indeksy nieprzypisane");
    EXPECT_FALSE(IsEnabled(window, "BtnAdd"));

    Type(window, "EAlgoritm", "STD");
    EXPECT_EQ(TextOf(window, "LInfo"), "");
    // The list follows the algorithm a second later; until then it keeps what it showed, and adds nothing.
    EXPECT_EQ(ListLines(window), (Lines{"02-01-01-RAMA | Rama stalowa | szt"}));
    EXPECT_FALSE(IsEnabled(window, "BtnAdd"));
    FlushTimers();
    EXPECT_EQ(ListLines(window), Lines{});
    EXPECT_TRUE(IsEnabled(window, "BtnAdd"));
    AddByMask(window, "02-01-01-RA");
    EXPECT_EQ(AlgorithmOf(Card.Frame), Standard);
    AddByMask(window, "03");
    EXPECT_EQ(AlgorithmOf(Lamp), Other);
    AddByMask(window, "03", false);
    EXPECT_EQ(AlgorithmOf(Lamp), Standard);
    EXPECT_EQ(ListLines(window), (Lines{"02-01-01-RAMA | Rama stalowa | szt", "03-01-01-LAMPA | Lampa | szt"}));
    EXPECT_EQ(Find<ListViewBase>(window, "VList").SelectedIds(), TDatabaseIdArray{Lamp});
    Shot(window, "algorithm_items");
}

// The algorithm's button picks it from the algorithms' list.
TEST_F(AlgorithmItems, TheAlgorithmIsPickedFromItsList)
{
    OrThrow(AssignAlgoritmItems(Other, {}));
    ShowAlgoritmConnection();
    QWidget& window = ShownWindow("TAAlgoritmConnection");
    ExpectDialog("TAAlgoritms", [](QWidget& list) {
        FocusRow(list, "INNY");
        Click(list, "BtnOk");
    });
    Click(window, "EAlgoritmBtn");
    FlushTimers();
    EXPECT_EQ(TextOf(window, "EAlgoritm"), "INNY");
    EXPECT_EQ(ListLines(window).size(), 2U);
}

// A row with the focus and none selected removes nothing.
TEST_F(AlgorithmItems, RemovingTakesTheSelectedItemsOnly)
{
    OrThrow(AssignAlgoritmItems(Standard, {}));
    ExpectDialog("TAAlgoritmConnection", [&](QWidget& window) {
        EXPECT_EQ(ListLines(window).size(), 2U);
        FocusRow(window, "RAMA");
        Find<ListViewBase>(window, "VList").Select({});
        EXPECT_FALSE(IsEnabled(window, "BtnDelete"));
        Press(window, Qt::Key_Delete);
        EXPECT_TRUE(RemoveAlgoritmItems({}));
        EXPECT_EQ(ListLines(window).size(), 2U);
        SelectRows(window, {"LAMPA"});
        Press(window, Qt::Key_Delete);
        EXPECT_EQ(ListLines(window), (Lines{"02-01-01-RAMA | Rama stalowa | szt"}));
    });
    ExecuteAlgoritmConnection(Standard);
    EXPECT_EQ(AlgorithmOf(Lamp), 0);
    EXPECT_EQ(AlgorithmOf(Card.Frame), Standard);
}

// The field tells what it is for and what an empty one means; its button tells what it does, whatever is chosen.
TEST_F(AlgorithmItems, TheFieldAndItsButtonCarryTheirOwnHints)
{
    ShowAlgoritmConnection();
    QWidget& window = ShownWindow("TAAlgoritmConnection");
    const QString fieldHint = "Pole do wprowadzenia symbolu algorytmu.\n"
                              "Puste pole - lista zawiera indeksy nie przypisane do żadnego algorytmu.";
    EXPECT_EQ(HintOf(window, "GAlgoritm"), fieldHint);
    EXPECT_EQ(HintOf(window, "EAlgoritmBtn"), "Wybór algorytmu");
    EXPECT_NE(HintOf(window, "EAlgoritm"), "Wybór algorytmu") << "the field's own hint is its group's";
    Choose(window, "STD");
    EXPECT_EQ(HintOf(window, "EAlgoritmBtn"), "Wybór algorytmu");
}

TEST_F(AlgorithmItems, NeedThePriceCostingRight)
{
    LogInWith(TRight::TechnologyCardsEdit);
    ExpectRightsRefusal();
    ShowAlgoritmConnection();
    EXPECT_FALSE(IsWindowShown("TAAlgoritmConnection"));
}

} // namespace
