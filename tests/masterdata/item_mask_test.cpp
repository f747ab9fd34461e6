#include "data/items/item_sql.h"
#include "masterdata/items/mask_dialog.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"
#include "ui/controls.h"

using testing::ElementsAre;

namespace {

using ItemMasks = WindowTest;

TEST_F(ItemMasks, AMaskTakenFromAnItemFitsThatItemAlone)
{
    for (const char* code : {"A-1", "A-10"})
        AddItem({.Kind = TIndexKind::Goods, .Code = code, .Name = QString("Towar %1.").arg(code)});
    ExpectDialog("TAIndexWildCard", [](QWidget& dialog) {
        EXPECT_FALSE(IsShown(dialog, "ENotUsed"));
        ExpectDialog("TAIndexes", [](QWidget& picker) {
            FocusRow(picker, "Towar A-1.");
            Click(picker, "BtnOk");
        });
        Press(dialog, Qt::Key_F2);
        Click(dialog, "BtnOk");
    });
    const auto mask = PickIndexMask({.StockId = StockOf(TStockType::HAN)});
    ASSERT_TRUE(mask);
    EXPECT_THAT(Rows("select D.Code from %s where %s and %s", ItemTables(), ItemMaskCondition(mask->Mask),
                     ItemKindCondition(mask->Kinds)),
                ElementsAre("A-1"));
}

TEST_F(ItemMasks, TakingAssignedItemsTooIsConfirmed)
{
    ExpectDialog("TAIndexWildCard", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "EType"), "Wszystkie");
        TypeText(dialog, "01");
        Choose(dialog, "EType", "Wyroby gotowe");
        Shot(dialog, "item_mask");
        Click(dialog, "ENotUsed");
        for (const MsgButton answer : {MsgButton::Cancel, MsgButton::Yes}) {
            ExpectMessage("Aktualnie przypisane indeksy również zostaną wybrane.", answer);
            Click(dialog, "BtnOk");
        }
    });
    const auto mask = PickIndexMask({.Kinds = {TIndexKind::SemiProduct, TIndexKind::Product}, .AskNotUsedOnly = true});
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->Mask, "01-  -  -          •  ");
    EXPECT_TRUE(mask->Kinds == TIndexKinds(TIndexKind::Product));
    EXPECT_FALSE(mask->NotUsedOnly);

    ExpectDialog("TAIndexWildCard", [](QWidget& dialog) { EXPECT_EQ(Find<TComboBox>(dialog, "EType").count(), 1); });
    EXPECT_FALSE(PickIndexMask({.Kinds = TIndexKind::Operation}));
}

} // namespace
