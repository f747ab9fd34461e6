#include "data/items/catalogue.h"
#include "data/items/item_card.h"
#include "support/database.h"
#include "support/items.h"
#include "support/master_data.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CatalogueData : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Card = *GetItemCard(AddItem({.Kind = TIndexKind::Goods, .Code = "A", .Groups = "30-01-01"}));
        Card.BarCode = "59'01";
        Card.FurtherUnits = {FurtherUnit{UnitId("kg"), 20'000, 10'000}, FurtherUnit{UnitId("h"), 30'000, 10'000}};
        OrThrow(SaveItemCard(Card));
    }

    static CatalogueKey TopGroup() { return {1, SelectValue("select Id from vocabulary1 where Code='30'")}; }

    QStringList SavedUnits() const
    {
        OrThrow(SaveItemCard(Card));
        return Rows("select Pos,U.Code,Nominator from recount join unit U on U.Id=UnitId order by Pos");
    }

    ItemCard Card;
};

TEST_F(CatalogueData, FurtherUnitsMayChangePlaces)
{
    std::swap(Card.FurtherUnits[0], Card.FurtherUnits[1]);
    EXPECT_THAT(SavedUnits(), ElementsAre("1|h|30000", "2|kg|20000"));
    Card.FurtherUnits[0].UnitId = 0;
    EXPECT_THAT(SavedUnits(), ElementsAre("1|kg|20000"));
}

TEST_F(CatalogueData, ANewItemGetsTheHighestRateAndAnEditedOneTheFirst)
{
    Execute("insert into vat set Code='30%%',Percent=300,Enabled=1");
    Card.VatId = 0;
    Card.ListPrices[2] = 141'950;
    OrThrow(SaveItemCard(Card));
    Card.Id = 0;
    Card.Code = "B";
    OrThrow(SaveItemCard(Card));
    EXPECT_THAT(Rows("select V.Code,Price01 from catalogue join vat V on V.Id=VatId order by VocabularyId"),
                ElementsAre("23%|142000", "30%|142000"));
}

TEST_F(CatalogueData, SavingAndDeletingAreAllOrNothing)
{
    ItemCard copy = Card;
    copy.Id = 0;
    copy.Code = "B";
    ExpectAllOrNothing([&] { return SaveItemCard(copy).has_value(); });
    ExpectAllOrNothing([group = TopGroup()] { return DeleteCatalogueNode(group).has_value(); });
}

TEST_F(CatalogueData, WhatWasDeletedMeanwhileIsNotWrittenTo)
{
    const CatalogueKey group = TopGroup();
    EXPECT_EQ(RefusalOf(InsertCatalogueGroup({.Key = {1, 0}, .Parent = 0, .Code = "30"})), "Taki symbol już istnieje");
    OrThrow(DeleteCatalogueNode(group));
    const QStringList before = DatabaseFingerprint();

    EXPECT_EQ(RefusalOf(SaveItemCard(Card)), "Symbol został skasowany");
    EXPECT_EQ(RefusalOf(RenameCatalogueGroup(group, "Nowa")), "Symbol został skasowany");
    Card.Id = 0;
    EXPECT_EQ(RefusalOf(SaveItemCard(Card)), "Nadrzedny symbol zostal skasowany");
    EXPECT_EQ(RefusalOf(InsertCatalogueGroup({.Key = {2, 0}, .Parent = group.Id, .Code = "02"})),
              "Nadrzedny symbol zostal skasowany");
    EXPECT_EQ(DatabaseFingerprint(), before);
}

TEST_F(CatalogueData, AReferenceKeepsAnItemAndItsBranch)
{
    const std::array<const char*, 4> cases[]{
        {"remanent", "LocalizationId", "Lokalizacja jest na spisie", "podrzędnych lokalizacji jest użyta"},
        {"emorderrequest", "VocabularyId", "Indeks użyty jako składnik zamówienia odbiorcy", "zamówienia odbiorcy"},
        {"imorderrequest", "VocabularyId", "Indeks użyty jako składnik zamówienia do dostawcy", "do dostawcy"},
    };
    for (const auto& [table, column, itemText, branchText] : cases) {
        Execute("insert into %s set %s=%d", Sql::Trusted(table), Sql::Trusted(column), Card.Id);
        EXPECT_THAT(RefusalOf(DeleteCatalogueNode({ItemLevel, Card.Id})), HasText(itemText));
        EXPECT_THAT(RefusalOf(DeleteCatalogueNode(TopGroup())), AllOf(HasText("Co najmniej"), HasText(branchText)));
        Execute("delete from %s", Sql::Trusted(table));
    }
}

TEST_F(CatalogueData, DeletingABranchLeavesNoOrphansAndSparesTheOthers)
{
    const TId other = AddItem();
    Execute("insert into part set VocabularyId=%d,Code='P1'", Card.Id);
    Execute("insert into employeroperation set VocabularyId=%d", Card.Id);
    Execute("insert into engineoperation set VocabularyId=%d", Card.Id);
    ASSERT_TRUE(Succeeded(DeleteCatalogueNode(TopGroup())));

    for (const char* table : {"recount", "barcode", "part", "employeroperation", "engineoperation"})
        EXPECT_THAT(Rows("select * from %s", Sql::Trusted(table)), IsEmpty()) << table;
    EXPECT_EQ(SelectAll<TId>("select VocabularyId from catalogue"), TDatabaseIdArray{other});
    EXPECT_TRUE(GetItemCard(other));
}

} // namespace
