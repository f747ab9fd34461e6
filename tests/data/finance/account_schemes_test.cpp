#include "core/sql/sql.h"
#include "data/finance/account_plan.h"
#include "data/finance/account_schemes.h"
#include "support/assertions.h"
#include "support/database.h"

using testing::ElementsAre;

namespace {

class AccountSchemes : public DatabaseTest {
protected:
    static TId Add(TSchemeKind kind, int paramA, TValueKind what, TId debit, TId credit, bool paramB = false)
    {
        return OrThrow(InsertAccountScheme({.Kind = kind,
                                            .Params = {.ParamA = paramA, .ParamB = paramB},
                                            .What = what,
                                            .Account1Id = debit,
                                            .Account2Id = credit}));
    }
    static std::vector<TId> Ids(const AccountSchemeList& schemes)
    {
        std::vector<TId> ids;
        for (const AccountScheme& scheme : schemes)
            ids.push_back(scheme.Id);
        return ids;
    }
};

} // namespace

// Gross first, then net, then VAT; a production-order side two places later; a kind's list holds its category's
// schemes with every VAT and gross scheme of the same parameters.
TEST_F(AccountSchemes, ComeInTheOrderOfTheirRank)
{
    using enum TValueKind;
    using enum TSchemeKind;
    const TId vat = Add(Purchase, VatSchemeParam, Vat, 221, 0);
    const TId order = Add(Purchase, 5, Net, ProductionOrderAccountSide, 0);
    const TId net = Add(Purchase, 0, Net, 301, 0);
    const TId gross = Add(Purchase, GrossSchemeParam, Gross, 0, 202);
    const TId other = Add(Purchase, 5, Net, 402, 0);
    const TId withDocument = Add(Purchase, 0, Net, 303, 0, true);
    const TId stock = Add(PZ, 0, Value, 310, WarehouseAccountSide);

    EXPECT_THAT(Ids(LoadAccountSchemes()), ElementsAre(gross, net, other, withDocument, stock, vat, order));
    EXPECT_THAT(Ids(LoadAccountSchemesOf(Purchase, {.ParamA = 0})), ElementsAre(gross, net, vat));
    EXPECT_THAT(Ids(LoadAccountSchemesOf(Purchase, {.ParamA = 5})), ElementsAre(gross, other, vat, order));
    const auto read = GetAccountScheme(withDocument);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Params, (SchemeParams{.ParamA = 0, .ParamB = true}));
    EXPECT_EQ(read->Account1Id, 303);
}

TEST_F(AccountSchemes, RefuseASecondVatOrGrossSchemeAndAnAccountWithSubAccounts)
{
    using enum TValueKind;
    const TId group = OrThrow(InsertAccount({.Code = "202"}));
    const TId leaf = OrThrow(InsertAccount({.Parent = group, .Kind = 1, .Code = "K"}));
    Add(TSchemeKind::DomesticSale, GrossSchemeParam, Gross, leaf, 0);
    Add(TSchemeKind::DomesticSale, 0, Net, 0, leaf);

    EXPECT_EQ(RefusalOf(InsertAccountScheme({.Kind = TSchemeKind::DomesticSale,
                                             .Params = {.ParamA = GrossSchemeParam},
                                             .What = Gross,
                                             .Account2Id = leaf})),
              "Zapis takiego rodzaju nie może się dublować");
    EXPECT_TRUE(InsertAccountScheme(
        {.Kind = TSchemeKind::DomesticSale, .Params = {.ParamA = 0}, .What = Net, .Account2Id = leaf}));
    EXPECT_TRUE(InsertAccountScheme(
        {.Kind = TSchemeKind::ExportSale, .Params = {.ParamA = GrossSchemeParam}, .What = Gross, .Account1Id = leaf}));
    EXPECT_EQ(RefusalOf(InsertAccountScheme(
                  {.Kind = TSchemeKind::DomesticSale, .Params = {.ParamA = 1}, .What = Net, .Account1Id = group})),
              "Tylko ostatni poziom");
}

TEST_F(AccountSchemes, AChangeOfADeletedSchemeIsRefusedAndItsDeletionIsNot)
{
    const TId id = Add(TSchemeKind::RW, 0, TValueKind::Value, 500, WarehouseAccountSide);
    ASSERT_TRUE(UpdateAccountScheme({.Id = id,
                                     .What = TValueKind::Value,
                                     .Sign = true,
                                     .Account1Id = 501,
                                     .Account2Id = ProductionOrderAccountSide}));
    EXPECT_EQ(GetAccountScheme(id)->Account2Id, ProductionOrderAccountSide);
    EXPECT_TRUE(GetAccountScheme(id)->Sign);
    ASSERT_TRUE(DeleteAccountScheme(id));
    EXPECT_TRUE(DeleteAccountScheme(id));
    EXPECT_EQ(RefusalOf(UpdateAccountScheme({.Id = id, .Account1Id = 1})), "Schemat został skasowany");
}
