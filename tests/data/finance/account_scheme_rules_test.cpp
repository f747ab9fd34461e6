#include "data/finance/account_scheme_rules.h"

#include <gtest/gtest.h>

namespace {

using enum TAnalyticKind;
using enum TValueKind;

constexpr int RawMaterials = int(TSchemeCategory::RawMaterials);
constexpr int Other = int(TSchemeCategory::Other);

SchemeSide On(TId id, TAnalyticKind kind = Fixed)
{
    return {kind, id};
}

} // namespace

TEST(AccountSchemeRules, JudgeTheAmountAndBothSides)
{
    const SchemeSide none{};
    const SchemeSide warehouse{Warehouse};
    const struct {
        const char* Story;
        TSchemeKind Kind;
        int Category;
        TValueKind What;
        SchemeSide Debit, Credit;
        SchemeValidity Expected;
    } cases[] = {
        {"a document's value on two accounts",
         TSchemeKind::PZ,
         RawMaterials,
         Value,
         On(310),
         warehouse,
         {true, true, true}},
        {"a document's value needs both sides",
         TSchemeKind::PZ,
         RawMaterials,
         Value,
         On(310),
         none,
         {true, true, false}},
        {"a document's value on one account twice",
         TSchemeKind::RW,
         0,
         Value,
         warehouse,
         warehouse,
         {true, false, false}},
        {"a contractor's account on a document",
         TSchemeKind::PZ,
         RawMaterials,
         Value,
         On(202, Contractor),
         warehouse,
         {true, false, true}},
        {"a document posts only its value",
         TSchemeKind::WZ,
         RawMaterials,
         Net,
         On(310),
         warehouse,
         {false, true, true}},
        {"a production order's account on RW",
         TSchemeKind::RW,
         0,
         Value,
         On(500),
         {ProductionOrder},
         {true, true, true}},
        {"but not on PZ", TSchemeKind::PZ, RawMaterials, Value, On(500), {ProductionOrder}, {true, true, false}},
        {"a sale's net may leave a side empty",
         TSchemeKind::DomesticSale,
         RawMaterials,
         Net,
         none,
         On(700),
         {true, true, true}},
        {"but not both", TSchemeKind::DomesticSale, RawMaterials, Net, none, none, {true, false, false}},
        {"a sale posts no value",
         TSchemeKind::DomesticSale,
         RawMaterials,
         Value,
         On(200),
         On(700),
         {false, true, true}},
        {"VAT may name one account twice",
         TSchemeKind::DomesticSale,
         VatSchemeParam,
         Vat,
         On(222),
         On(222),
         {true, true, true}},
        {"gross on one side",
         TSchemeKind::PrepaidSale,
         GrossSchemeParam,
         Gross,
         On(200, Contractor),
         none,
         {true, true, true}},
        {"a purchase's own account for Pozostałe",
         TSchemeKind::Purchase,
         Other,
         Net,
         {Purchase},
         On(202, Contractor),
         {true, true, true}},
        {"and the production order's", TSchemeKind::Purchase, Other, Net, {ProductionOrder}, none, {true, true, true}},
        {"but not for Surowce", TSchemeKind::Purchase, RawMaterials, Net, {Purchase}, none, {true, false, true}},
        {"nor on the VAT", TSchemeKind::Purchase, VatSchemeParam, Vat, {Purchase}, none, {true, false, true}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.Story);
        const SchemeValidity validity = ValidateScheme(one.Kind, one.Category, one.What, one.Debit, one.Credit);
        EXPECT_EQ(validity.What, one.Expected.What);
        EXPECT_EQ(validity.Debit, one.Expected.Debit);
        EXPECT_EQ(validity.Credit, one.Expected.Credit);
    }
}

TEST(AccountSchemeRules, StoreSidesAsTheExportReadsThem)
{
    EXPECT_EQ(SideValue({Warehouse, 17}), WarehouseAccountSide);
    EXPECT_EQ(SideValue({Purchase}), PurchaseAccountSide);
    EXPECT_EQ(SideValue({ProductionOrder}), ProductionOrderAccountSide);
    EXPECT_EQ(SideValue({Contractor, 17}), 17);
    EXPECT_EQ(SideOf(-3, TAccountKind::Group), (SchemeSide{Purchase}));
    EXPECT_EQ(SideOf(17, TAccountKind::Contractor), (SchemeSide{Contractor, 17}));
    EXPECT_EQ(SideOf(17, TAccountKind::Fixed), (SchemeSide{Fixed, 17}));
    EXPECT_EQ(SideOf(0, TAccountKind::Group), SchemeSide{});
    EXPECT_EQ(SchemeParamA(Net, Other), Other);
    EXPECT_EQ(SchemeParamA(Gross, Other), GrossSchemeParam);
}

TEST(AccountSchemeRules, DescribeTheSchemesPlace)
{
    EXPECT_EQ(SchemeInfoText(TSchemeKind::Purchase, {.ParamA = Other, .ParamB = true, .ParamE = true}, Net),
              "Schemat dla: Zakup\nKategoria: Pozostałe\nFaktura + Dokument: Tak\nKontrahent powiązany: Nie\n"
              "Kontrahent zagraniczny: Nie\nDługoterminowe: Tak");
    EXPECT_EQ(SchemeInfoText(TSchemeKind::DomesticSale, {.ParamA = VatSchemeParam}, Vat),
              "Schemat dla: Sprzedaż krajowa\nKategoria: VAT");
    EXPECT_EQ(SchemeInfoText(TSchemeKind::WZZ, {.ParamA = 1, .ParamD = true}, Value),
              "Schemat dla: Dokumenty WZZ\nKategoria: Towary\nKontrahent powiązany: Nie\nKontrahent zagraniczny: Tak");
    EXPECT_EQ(SchemeInfoText(TSchemeKind::MMPlus, {}, Value), "Schemat dla: Dokumenty MM+");
    EXPECT_EQ(AccountSchemeTable[TSchemeKind::MMMinus].DocType, TDocType::MMMinus);
}
