#include "data/admin/state.h"
#include "entries/menu.h"
#include "entries/production.h"
#include "production/bindings.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/production.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"

namespace {

// The cards' walk: RAMA's card for 10 needs 12,500 kg of STAL and 40 SRUBA, and the order ZP-2600001-A is for 25.
class FastProductionWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindProductionEntries();
        Card = AddFrameCard();
        Receive(StockOf(TStockType::SUR), {LineOf(Card.Steel, 20'000, 42'000), LineOf(Card.Screw, 60'000, 1'500)});
        Order = AddCommision({.ProductId = Card.Frame, .Count = 25'000});
    }

    static QStringList DocumentLines(TDocType type)
    {
        return Rows("select D.Code,F.Count,F.Price,Q.Info from document Q join flow F on F.DocumentId=Q.Id "
                    "join vocabulary4 D on D.Id=F.VocabularyId where Q.DocType=%d order by D.Code",
                    type);
    }

    FrameCard Card;
    TId Order = 0;
};

TEST_F(FastProductionWindow, EightFramesAreReceivedWithTheirSteelAndScrewsIssued)
{
    ExpectDialog("TAFastCommision", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ECommision"), "ZP-2600001-A");
        EXPECT_EQ(TextOf(dialog, "EIndexName"), "Rama stalowa");
        EXPECT_EQ(TextOf(dialog, "EUnit"), "szt");
        EXPECT_EQ(FocusedName(dialog), "EQuantity");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        EXPECT_FALSE(IsValid(dialog, "GQuantity"));

        // 30 is more than the order, and with the box more than a quarter over it; nothing is written.
        Type(dialog, "EQuantity", "30");
        ExpectMessage("Przekroczona ilość na zleceniu");
        Click(dialog, "BtnOk");
        Click(dialog, "EAcceptOver");
        Type(dialog, "EQuantity", "31,251");
        ExpectMessage("Przekroczona ilość na zleceniu ponad 25%");
        Click(dialog, "BtnOk");
        EXPECT_TRUE(DocumentLines(TDocType::RW).isEmpty());

        Click(dialog, "EAcceptOver");
        Type(dialog, "EQuantity", "8");
        Type(dialog, "EBasePart", "XYZ"); // no such batch
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "EBasePart", "");
        Shot(dialog, "fast_production");
        Click(dialog, "BtnOk");
    });
    EXPECT_TRUE(ExecuteFastCommision(Order));

    // 12,5 kg and 40 a frame for 10 frames; 42,00 of steel and 4,80 of screws over 8.
    EXPECT_EQ(DocumentLines(TDocType::RW),
              (QStringList{"SRUBA|32000|1500|Szybka produkcja", "STAL|10000|42000|Szybka produkcja"}));
    EXPECT_EQ(DocumentLines(TDocType::PW), QStringList{"RAMA|8000|58500|Szybka produkcja"});
    MenuOpeners[TMenuItem::Commisions]();
    QWidget& orders = ShownWindow("TACommisions");
    EXPECT_EQ(ListCells(orders, "Status"), Lines{"w toku"});
    Shot(orders, "fast_production_order");
}

TEST_F(FastProductionWindow, AnOrderClosedInItsEditorIsNoLongerServed)
{
    ExpectDialog("TAFastCommision", [](QWidget& dialog) {
        Type(dialog, "EQuantity", "8");
        EXPECT_TRUE(IsEnabled(dialog, "BtnOk"));
        ExpectDialog("TACommisionEdit", [](QWidget& editor) {
            Click(editor, "BtnClose");
            Click(editor, "BtnOk");
        });
        Click(dialog, "ECommisionBtn");
        EXPECT_EQ(TextOf(dialog, "ECommision"), "");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
    });
    EXPECT_FALSE(ExecuteFastCommision(Order));
}

TEST_F(FastProductionWindow, IsRefusedForAClosedOrderAndWithoutItsRight)
{
    const TId closed = AddCommision({.ProductId = Card.Frame, .Count = 5'000, .CloseDate = GetSystemDate()});
    ExpectMessage("Rejestracja produkcji na zamkniętym zleceniu nie jest możliwa");
    EXPECT_FALSE(ExecuteFastCommision(closed));

    LogInWith(TRight::ProductionOrdersEdit);
    ExpectRightsRefusal();
    EXPECT_FALSE(ExecuteFastCommision(Order));
    EXPECT_TRUE(DocumentLines(TDocType::PW).isEmpty());
}

// The product's card opens in the raw-materials warehouse, where a raw material made in-house shows its stock card.
TEST_F(FastProductionWindow, TheProductsCardOpensInTheRawMaterialsWarehouse)
{
    const TId made = AddCommision({.ProductId = Card.Steel, .Count = 5'000, .Code = "S"});
    ExpectDialog("TAFastCommision", [](QWidget& dialog) {
        ExpectF2Shows(dialog, "EIndex", "TAIndexEdit", "EStock", "SUR");
        Press(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteFastCommision(made));
}

} // namespace
