#include "data/items/trade_conditions.h"

#include "support/database.h"
#include "support/items.h"
#include "support/master_data.h"

namespace {

using TradeConditionsTest = DatabaseTest;

TEST_F(TradeConditionsTest, ACustomersConditionsAreStoredChangedAndRemoved)
{
    const AgentItem key{AddAgent("KLIENT"), AddItem({.Kind = TIndexKind::Product})};
    AddItem({.Kind = TIndexKind::Goods});
    AddItem({.Kind = TIndexKind::RawMaterial});

    ExpectAllOrNothing([&] {
        return SaveAgentIndexConditions(key, {.VatId = 2, .Sign = "X", .Price = 1, .Discount = 5}).has_value();
    });
    ASSERT_TRUE(Succeeded(SaveAgentIndexConditions(key, {.VatId = 1, .Sign = "K'1", .Price = 125000, .Discount = 0})));
    EXPECT_EQ(GetOtherVat(key), 1);
    EXPECT_EQ(GetIndexDiscount(key), 0);
    EXPECT_EQ(GetAgentIndexPrice(key), 125000);
    EXPECT_EQ(GetIndexSign(key), "K'1");

    const auto rows = LoadAgentIndexConditions(key.AgentId);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].Sign, "K'1");
    EXPECT_EQ(rows[0].VatCode, SelectValue<QString>("select Code from vat where Id=1"));
    EXPECT_EQ(rows[0].Price, 125000);
    EXPECT_TRUE(rows[0].HasDiscount);
    EXPECT_FALSE(rows[1].HasDiscount);

    ASSERT_TRUE(Succeeded(SaveAgentIndexConditions(key, {.General = true, .Discount = 75})));
    EXPECT_FALSE(GetOtherVat(key) || GetIndexDiscount(key) || GetAgentIndexPrice(key) || Exists("select 1 from sign"));
    EXPECT_EQ(LoadAgentIndexConditions(key.AgentId).at(1).GeneralDiscount, 0);
}

TEST_F(TradeConditionsTest, DiscountsAreSetAndRemovedForTheListedItemsOnly)
{
    const TId agent = AddAgent("KLIENT");
    ASSERT_TRUE(Succeeded(SetAgentDiscounts(AddAgent("INNY"), {1}, 10)));
    ASSERT_TRUE(Succeeded(SetAgentDiscounts(agent, {1, 2, 3}, 50)));
    ASSERT_TRUE(Succeeded(SetAgentDiscounts(agent, {3, 4}, 0)));
    ASSERT_TRUE(Succeeded(SetAgentDiscounts(agent, {1}, -1)));
    ASSERT_TRUE(Succeeded(SetAgentDiscounts(agent, {}, 90)));
    EXPECT_EQ(Rows("select VocabularyId,Discount from discount order by 1"),
              (QStringList{"1|10", "2|50", "3|0", "4|0"}));
}

TEST_F(TradeConditionsTest, ADeletedContractorOrItemIsRefused)
{
    const TId agent = AddAgent("KLIENT");
    EXPECT_EQ(RefusalOf(SaveAgentIndexConditions({999, 999}, {})), "Kontrahent został skasowany");
    EXPECT_EQ(RefusalOf(SetAgentDiscounts(999, {1}, 10)), "Kontrahent został skasowany");
    EXPECT_EQ(RefusalOf(SaveExPrice({.AgentId = agent, .VocabularyId = 999})), "Index składnika został skasowany");
}

TEST_F(TradeConditionsTest, TheMainFlagMovesASupplierAheadOfOrBehindTheOthers)
{
    const TId item = AddItem();
    const TId a = AddAgent("A"), b = AddAgent("B"), c = AddAgent("C");
    const struct {
        TId Agent;
        bool Main;
        const char* Weights;
    } steps[]{{a, true, "-1"},      {b, false, "-1,0"},   {c, false, "-1,0,1"}, {a, true, "-1,0,1"},
              {b, false, "-1,0,1"}, {c, true, "-1,0,-2"}, {c, false, "-1,0,1"}, {a, false, "2,0,1"}};
    for (const auto& step : steps) {
        ASSERT_TRUE(Succeeded(SaveExPrice({.AgentId = step.Agent, .VocabularyId = item, .IsMainSupplier = step.Main})));
        EXPECT_EQ(Rows("select Weight from exprice order by AgentId").join(','), step.Weights);
    }
    EXPECT_EQ(GetMainSupplierPrice(item)->AgentId, b);
    EXPECT_TRUE(GetExPrice({b, item})->IsMainSupplier);
    EXPECT_FALSE(GetExPrice({a, item})->IsMainSupplier);
    EXPECT_EQ(CountItemSuppliers(item), 3);
    EXPECT_EQ(LoadIndexSuppliers(item).at(0).AgentCode, "B");
}

TEST_F(TradeConditionsTest, ASuppliersPriceListIsReadBackAndDeletedWithItsSign)
{
    const AgentItem key{AddAgent("HUTA"), AddItem({.Kind = TIndexKind::ExternalService, .Code = "CYNK"})};
    ASSERT_TRUE(Succeeded(SaveExPrice({key.AgentId, key.VocabularyId, UnitId("kg"), 99000, 5000, 2500, 14, "ZN-1"})));

    const ExPriceRow row = LoadAgentExPrices(key.AgentId).at(0);
    const ExPrice& price = row.Conditions;
    EXPECT_EQ(row.Item.Code, "05-01-01-CYNK");
    EXPECT_EQ(row.UnitCode, "kg");
    EXPECT_EQ(std::tuple(price.Price, price.MinValue, price.DivValue, price.DelayDay, price.Sign),
              std::tuple(99000, 5000, 2500, 14, QString("ZN-1")));

    ExpectAllOrNothing([&] { return DeleteExPrice(key).has_value(); });
    EXPECT_FALSE(GetExPrice(key));
    EXPECT_EQ(GetIndexSign(key), "");
}

} // namespace
