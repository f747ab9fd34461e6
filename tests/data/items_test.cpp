#include "data/items/items.h"

#include "core/item_code.h"
#include "data/admin/state.h"
#include "data/items/stock_cards.h"
#include "support/database.h"
#include "support/items.h"
#include "support/master_data.h"

namespace {

using enum TIndexKind;
using ItemsTest = DatabaseTest;

QStringList Texts(const LookupList& list)
{
    QStringList texts;
    for (const LookupItem& item : list)
        texts << item.Short + '|' + item.Long;
    return texts;
}

TEST_F(ItemsTest, AnItemIsReadWithItsCodeKindAndUnit)
{
    const TId id =
        AddItem({.Kind = Operation, .Code = "CIĘCIE    A1", .Name = "Cięcie", .Unit = "min", .Price = 15000});
    const Item item = GetItem(id).value();
    EXPECT_EQ(item.Label(), (ItemLabel{id, "06-01-01-CIĘCIE     A1", "Cięcie", "min", Operation}));
    EXPECT_EQ(item.Unit.Time, 60);
    EXPECT_EQ(item.Price, 15000);
    EXPECT_EQ(GetIndexKind(id), Operation);
    EXPECT_EQ(GetIndexUnit(id)->Name, "Minuty");

    Execute("insert into recount set VocabularyId=%d,Pos=2,UnitId=%d", id, UnitId("h"));
    EXPECT_FALSE(GetIndexAltUnit(id, 1));
    EXPECT_EQ(GetIndexAltUnit(id, 2)->Code, "h");

    Execute("update vocabulary4 set Char3='ostre',AlterName='Cutting'");
    EXPECT_EQ(GetIndexTextField(id, TIndexTextField::Char3), "ostre");
    EXPECT_EQ(GetIndexAlterName(id), "Cutting");
    EXPECT_EQ(GetIndexTextField(id, TIndexTextField{7}), "");

    Execute("delete from vocabulary3");
    EXPECT_TRUE(IndexExists(id));
    EXPECT_FALSE(GetItem(id));
    EXPECT_FALSE(GetIndexKind(id));
}

TEST_F(ItemsTest, TheServerBuildsTheSameCodeTextAsTheProgram)
{
    AddItem({.Code = "ABC"});
    AddItem({.Code = "ABCDEFGHIJKL"});
    AddItem({.Code = "A B       X"});
    AddItem({.Code = "ABCDEFGHIJKL", .Groups = "1-2-3"});
    AddItem({.Code = "ABCDEFGHIJKL", .Groups = "1-22-33"});
    const auto rows =
        SelectAll<ItemCode, QString>("select %s,%s from %s", ItemCodeLevels(), ItemCodeColumn(), ItemTables());
    ASSERT_EQ(rows.size(), 5);
    for (const auto& [levels, text] : rows)
        EXPECT_EQ(text, levels.Text().trimmed());
}

TEST_F(ItemsTest, OneQueryJoinsTwoItemsUnderTheirPrefixes)
{
    const TId id = AddItem({.Code = "DESKA", .Unit = ""});
    const auto [found, missing] =
        *SelectOne<ItemLabel, ItemLabel>("select %s,%s from (select %d Id,0 Other) X %s %s", ItemLabelColumns(),
                                         ItemLabelColumns("P"), id, JoinItem("X.Id"), LeftJoinItem("X.Other", "P"));
    EXPECT_EQ(found, (ItemLabel{id, "00-01-01-DESKA", "Indeks DESKA", "", RawMaterial}));
    EXPECT_EQ(missing, ItemLabel{});
}

TEST_F(ItemsTest, AMaskSelectsTheItemsWhoseCodeFitsIt)
{
    for (const char* code : {"AB", "ABC", "AB        X1", "A%", "A_"})
        AddItem({.Code = code, .Groups = "01-02-03"});
    AddItem({.Code = "Z", .Groups = "9-02-04"});

    const std::pair<QString, QStringList> cases[]{
        {"  -  -  -          •  ", {"AB", "ABC", "AB        X1", "A%", "A_", "Z"}},
        {"  -02-04", {"Z"}},
        {"9 ", {"Z"}},
        {"01-  -  -AB        •  ", {"AB", "ABC", "AB        X1"}},
        {"  -  -  -  C       •  ", {"ABC"}},
        {"  -  -  -          •X ", {"AB        X1"}},
        {"01-02-03-AB________•__", {"AB"}},
        {"01-02-03-AB________•  ", {"AB", "AB        X1"}},
        {"01-02-03-A%________•__", {"A%"}},
        {"01-02-03-A_________•__", {"A_"}},
        {"  -  -  -' OR 1=1 \\•  ", {}},
    };
    for (const auto& [mask, codes] : cases)
        EXPECT_EQ(Rows("select D.Code from %s where %s order by D.Id", ItemTables(), ItemMaskCondition(mask)), codes)
            << mask;
}

TEST_F(ItemsTest, LookupsListTheChosenKindsInCodeOrder)
{
    AddItem({.Kind = Product, .Code = "A", .Name = "Stół"});
    AddItem({.Kind = SemiProduct, .Code = "C", .Name = "Noga", .Unit = ""});
    AddItem({.Kind = SemiProduct, .Code = "B", .Name = "Blat"});
    AddItem({.Kind = RawMaterial});

    EXPECT_EQ(Texts(LoadIndexLookup(SemiProduct, false)), (QStringList{"01-01-01-B|Blat", "01-01-01-C|Noga"}));
    EXPECT_EQ(Texts(LoadIndexLookupWithKind({SemiProduct, Product}, true)),
              (QStringList{"01-01-01-B|Blat (Półwyroby)", "02-01-01-A|Stół (Wyroby gotowe)"}));
    EXPECT_TRUE(LoadIndexLookup({}, false).empty());
}

TEST_F(ItemsTest, TheAveragePriceFallsBackOnTheRecordPrice)
{
    const TId id = AddItem({.Price = 70000});
    EXPECT_EQ(GetIndexAveragePrice(id + 1), NoPrice);

    Execute("insert into content (StockId,VocabularyId,Count,Price) values (1,%d,1000,10000),(2,%0:d,3000,20002)", id);
    EXPECT_EQ(GetIndexAveragePrice(id), 17502); // 17501.5

    Execute("insert into content set StockId=1,VocabularyId=%d,Count=-4000,Price=5000", id);
    SetIndexPrice(id, 0);
    EXPECT_EQ(GetIndexAveragePrice(id), 70000);
    SetIndexPrice(id, 0, true);
    EXPECT_EQ(GetIndexAveragePrice(id), 0);
}

TEST_F(ItemsTest, AnItemIsValuedByTheMethodOfItsKind)
{
    SetStateValue({StateGroups::Valuation, static_cast<int>(Goods)}, static_cast<int>(TValuation::Lifo));
    EXPECT_EQ(GetIndexValuationMethod(AddItem({.Kind = Goods})), TValuation::Lifo);
    EXPECT_EQ(GetIndexValuationMethod(AddItem({.Kind = Tool})), DefIndexTable[Tool].Valuation);
}

TEST_F(ItemsTest, OpeningAStockCardTwiceKeepsItsLimits)
{
    const EdgeKey card{.StockId = 3, .VocabularyId = AddItem()};
    EXPECT_FALSE(EdgeExists(card));
    EnsureEdge(card);
    ASSERT_TRUE(SetEdgeMinState(card.StockId, {{card.VocabularyId, 12}}));
    EnsureEdge(card);
    EXPECT_EQ(GetEdge(card)->MinState, 12);
}

} // namespace
