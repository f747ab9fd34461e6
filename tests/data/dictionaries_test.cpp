#include "data/dictionaries/price_lists.h"
#include "data/dictionaries/reason_codes.h"
#include "data/dictionaries/units.h"
#include "data/dictionaries/vat_rates.h"
#include "data/finance/account_plan.h"
#include "data/finance/intrastat_codes.h"
#include "support/database.h"
#include "support/lookups.h"
#include "support/master_data.h"

using testing::ElementsAre;
using testing::IsEmpty;

using Dictionaries = DatabaseTest;

TEST_F(Dictionaries, ATextOutsideTheCodePageIsRefusedNotRaised)
{
    EXPECT_NE(RefusalOf(InsertUnit({.Code = "шт"})), "");
    EXPECT_NE(RefusalOf(UpdateUnit({.Id = UnitId("kg"), .Name = "шт"})), "");
    EXPECT_EQ(GetUnit(UnitId("kg"))->Name, "Kilogramy");
}

TEST_F(Dictionaries, AnAlternativeUnitIsKeptAndCanBeLeftOutOfTheChoice)
{
    Execute("insert ignore into recount set VocabularyId=5,UnitId=%d,Nominator=25000,Denominator=10000", UnitId("kg"));
    EXPECT_EQ(RefusalOf(DeleteUnit(UnitId("kg"))), "Jednostka użyta jako dodatkowa jednostka miary");
    EXPECT_EQ(GetRecount(5, UnitId("kg"))->Nominator, 25000);
    EXPECT_FALSE(GetRecount(5, UnitId("l")));
    EXPECT_THAT(ShortTexts(LoadUnitLookup(true, UnitId("kg"), UnitId("m"))), ElementsAre("h", "l", "szt"));
    EXPECT_EQ(LoadUnitLookup(false).size(), 14u);
}

TEST_F(Dictionaries, TheDefaultVatRateIsTheHighestEnabledOne)
{
    const TId odd = OrThrow(InsertVat({.Code = "8,5%", .Percent = 85}));
    const TId highest = VatId("23%");
    OrThrow(UpdateVat({.Id = highest, .Code = "23%", .Enabled = false}));
    EXPECT_EQ(GetDefaultVatId(), odd);
    EXPECT_EQ(RefusalOf(UpdateVat({.Id = odd, .Code = "8%"})), "Taka stawka już istnieje");

    Execute("insert ignore into catalogue set VocabularyId=5,VatId=%d", highest);
    EXPECT_EQ(GetIndexVat(5).Id, highest);
    EXPECT_EQ(GetIndexVat(6).Id, 0);
    EXPECT_EQ(GetIndexVat(6).Percent, 85);

    QStringList codes;
    for (const TVatData& rate : LoadVatList())
        codes << rate.Code;
    EXPECT_THAT(codes, ElementsAre("23%", "8,5%", "8%", "5%", "0%", "npV.", "zw."));
    EXPECT_THAT(LongTexts(LoadVatLookup(true)), testing::UnorderedElementsAre("8,5%", "8%", "5%", "0%", "0%", "0%"));
    EXPECT_THAT(LoadVatLookupWith(highest), testing::Contains(LookupItem{highest, "23%", "23%"}));
}

TEST_F(Dictionaries, TheBaseCurrencyMovesOnlyWhileNothingUsesIt)
{
    const QString fixed = "Bezpośrednia zmiana obowiązującej waluty nie jest możliwa";
    const TId zloty = GetBaseValutId();
    const TId euro = AddValut("EUR");
    EXPECT_EQ(RefusalOf(InsertValut({0, "USD", "Dolar", true})), fixed);
    EXPECT_EQ(RefusalOf(UpdateValut({euro, "EUR", "Nowa nazwa", true})), fixed);
    EXPECT_EQ(GetValut(euro)->Name, "Waluta EUR");
    EXPECT_TRUE(Succeeded(UpdateValut({zloty, "PLN", "Złoty", true})));
    EXPECT_TRUE(Succeeded(UpdateValut({zloty, "PLN", "Złoty", false})));
    EXPECT_EQ(GetBaseValutCodeName()->Name, "Złoty");

    Execute("update pricelist set ValutId=0");
    EXPECT_TRUE(Succeeded(UpdateValut({euro, "EUR", "Euro", true})));
    EXPECT_THAT(Rows("select Code from valut where Base=1"), ElementsAre("EUR"));
    EXPECT_EQ(GetPriceListValutCode(WholesalePriceList), "EUR");
}

TEST_F(Dictionaries, APriceListIsFilledFromItsSourceOrNotSavedAtAll)
{
    const TId zloty = GetBaseValutId();
    Execute("insert ignore into catalogue (VocabularyId,HPrice) values (1,12345),(2,9000000000000000)");
    ExpectAllOrNothing([&] {
        return InsertPriceList({.Name = "Stali", .ValutId = zloty}, {RetailPriceList, 1'100'000}).has_value();
    });
    const auto prices = [] { return Rows("select Price01 from catalogue order by VocabularyId"); };
    EXPECT_THAT(prices(), ElementsAre("13580", "9900000000000000"));

    EXPECT_EQ(RefusalOf(UpdatePriceList({2, "Hurtowy", zloty}, {2, 50'000})), "Nazwa cennika nie może się dublować");
    EXPECT_EQ(RefusalOf(UpdatePriceList({3, "Inny", zloty})), "Cennik został skasowany");
    EXPECT_EQ(RefusalOf(InsertPriceList({.Name = "Stali"})), "Taki cennik już istnieje");
    EXPECT_TRUE(Succeeded(UpdatePriceList({2, "Stali", zloty})));
    EXPECT_EQ(prices().first(), "13580");
    EXPECT_TRUE(Succeeded(UpdatePriceList({2, "Stali", zloty}, {2, 50'000})));
    EXPECT_EQ(prices().first(), "679");
}

TEST_F(Dictionaries, PriceListsTakeTheLowestFreeOfSixteenPlaces)
{
    const TId euro = AddValut("EUR");
    for (TId id = 2; id <= 17; ++id)
        EXPECT_EQ(InsertPriceList({.Name = QString::number(id), .ValutId = id == 3 ? euro : GetBaseValutId()}), id);
    EXPECT_EQ(RefusalOf(InsertPriceList({.Name = "Nowy"})), "Osiągnięto maksymalną ilość cenników");
    EXPECT_EQ(GetPriceListColumn(17).Bytes(), "Price16");
    EXPECT_TRUE(GetPriceListColumn(18).IsEmpty());

    EXPECT_THAT(LoadPriceListLookupForValut(euro, true), ElementsAre(LookupItem{4, "3", "3 - EUR (Waluta EUR)"}));
    EXPECT_THAT(ShortTexts(LoadPriceListLookupForValut(euro, false)), ElementsAre("Detaliczny", "Hurtowy", "3"));

    AddAgent({.Code = "A", .Status = 5});
    EXPECT_EQ(RefusalOf(DeletePriceList(5)), "Cennik jest używany przez kontrahenta");
    EXPECT_TRUE(Succeeded(DeletePriceList(4)));
    EXPECT_EQ(InsertPriceList({.Name = "Nowy"}), 4);
}

TEST_F(Dictionaries, AWarehouseWithDocumentsKeepsItsKindAndStays)
{
    const TId user = AddUser("ewa");
    Stock stock{.Code = "S2", .Name = "Blachy", .StockType = TStockType::OPR};
    EXPECT_EQ(RefusalOf(InsertStock(stock, user)), "Magazyn podanego typu juz istnieje i nie moze byc ich wecej");
    stock.StockType = TStockType::SUR;
    const TId id = OrThrow(InsertStock(stock, user));
    EXPECT_TRUE(CheckUserArea(user, id, TAreaKind::Warehouse));

    const auto become = [&](TStockType type) { return RefusalOf(UpdateStock({id, "S2", "Inny", type})); };
    const QString blocked = "Rodzaj magazynu nie może się zmienić";
    Execute("insert ignore into document set StockId=%d,DocType=%d", id, TDocType::BO);
    EXPECT_EQ(become(TStockType::OPR), blocked);
    EXPECT_EQ(become(TStockType::HAN), "");

    Execute("insert ignore into content set StockId=%d", id);
    EXPECT_EQ(become(TStockType::SUR), blocked);
    EXPECT_EQ(become(TStockType::HAN), "");
    Execute("delete from content");

    const TId receipt = Insert("insert ignore into document set StockId=%d,DocType=%d", id, TDocType::PZ);
    EXPECT_EQ(become(TStockType::SUR), blocked);
    EXPECT_EQ(RefusalOf(DeleteStock(id)), "Magazyn zawiera kartoteke");
    Execute("delete from document where Id=%d", receipt);

    Execute("insert ignore into reservationwait set ExStockId=%d", id);
    InsertUserAreaRow(user, id, TAreaKind::PaymentSource);
    ExpectAllOrNothing([&] { return DeleteStock(id).has_value(); });
    EXPECT_THAT(Rows("select ExStockId from reservationwait"), IsEmpty());
    EXPECT_THAT(Rows("select Kind from userarea"), ElementsAre("2"));
}

TEST_F(Dictionaries, WarehousesAreChosenByWhatTheirKindAllows)
{
    const TId operations = StockOf(TStockType::OPR);
    EXPECT_EQ(GetSpecialStockId(TStockType::OPR), operations);
    EXPECT_EQ(GetSpecialStockId(TStockType::SUR), 0);
    EXPECT_THAT(LongTexts(LoadStockLookup(GetStockTypesForKind(TIndexKind::Operation))),
                ElementsAre("Operacji (Operacji)"));
    EXPECT_THAT(LoadStockLookup({}), IsEmpty());

    EXPECT_TRUE(StockFitsDocType(operations, TDocType::RPN));
    EXPECT_FALSE(StockFitsDocType(operations, TDocType::PZ));
    EXPECT_FALSE(StockFitsDocType(999, TDocType::PZ));
    EXPECT_TRUE(StockFitsDocType(operations, std::nullopt));
    EXPECT_TRUE(StockFitsDocType(0, TDocType::PZ));
    EXPECT_FALSE(StockFitsDocType(0, std::nullopt));
}

TEST_F(Dictionaries, ThePinTellsTheKindOfAnEmployee)
{
    using enum TEmployerKind;
    const TId worker = AddEmployee("KOS");
    const TId seller = AddEmployee("LIS", Sales);
    AddEmployee("MAK", Other);
    const TId withoutPin = OrThrow(InsertEmployer({.Code = "ORZ"}));

    const auto listed = [](TEmployerKinds kinds) {
        QStringList codes;
        for (const Employer& employer : LoadEmployerList(kinds))
            codes << employer.Code;
        return codes.join(' ');
    };
    EXPECT_EQ(listed(Production), "KOS ORZ");
    EXPECT_EQ(listed({Production, Sales}), "KOS LIS ORZ");
    EXPECT_EQ(listed({Sales, Other}), "LIS MAK");
    EXPECT_EQ(listed({}), "KOS LIS MAK ORZ");
    EXPECT_THAT(LoadSellerLookup(), ElementsAre(LookupItem{seller, "LIS", "LIS Jan"}));
    EXPECT_EQ(GetEmployer(seller)->Kind(), Sales);
    EXPECT_EQ(GetEmployerCodeName(worker)->Name, "KOS Jan");

    EXPECT_TRUE(CheckEmployerPin(worker, WorkerPin));
    EXPECT_FALSE(CheckEmployerPin(seller, WorkerPin));
    EXPECT_FALSE(CheckEmployerPin(withoutPin, ""));
    EXPECT_FALSE(CheckEmployerPin(withoutPin, " "));

    Execute("insert into employeroperation values (%d,7),(%d,8)", worker, withoutPin);
    EXPECT_TRUE(EmployerHasOperation(worker, 7));
    EXPECT_TRUE(Succeeded(DeleteEmployer(worker)));
    EXPECT_THAT(LoadEmployerOperations(worker), IsEmpty());
    EXPECT_THAT(LoadEmployerOperations(withoutPin), ElementsAre(8));
}

TEST_F(Dictionaries, AWorkersLoadCountsOnlyHisShareOfOpenAndOfTheDaysWork)
{
    const TId busy = AddEmployee("KOS");
    AddEmployee("LIS");
    AddEmployee("MAK", TEmployerKind::Sales);
    Execute("insert ignore into vocabulary4 (Id,Parent,UnitId) values (1,1,%d),(2,2,%d)", UnitId("h"), UnitId("szt"));
    Execute("insert ignore into document (Id,Number,DocDate) values (1,1,46000),(2,2,46001)");
    Execute("insert into flow (Id,DocumentId,VocabularyId,Count,DisposedCount) values"
            " (1,1,1,2000,1500),(2,1,1,4000,2000),(3,1,2,1000,1000),(4,2,1,1000,1000),(5,1,1,1000,0)");

    // 1.5 h alone; half of his 1 h beside a machine; pieces, and a machine alone, add nothing.
    Execute("insert into operationflow (FlowId,EmployerId,Pmr,EmployerCount) values"
            " (1,%d,1,0),(2,%0:d,3,1000),(3,%0:d,1,0),(4,%0:d,2,0)",
            busy);
    const TChargeNodeList planned = LoadEmployerPlannedLoad();
    ASSERT_EQ(planned.size(), 2u);
    EXPECT_EQ(planned[0].Name, "Jan KOS");
    EXPECT_EQ(planned[0].Load, 5400 + 1800);
    EXPECT_EQ(planned[1].Load, 0);

    // Whole time; own time on a shift; whole time without a shift; another day; withdrawn.
    Execute("insert ignore into operationout (FlowId,EmployerId,Pmr,Shift,Time,EmployerTime) values"
            " (1,%d,1,1,100,1),(2,%0:d,3,1,9000,20),(3,%0:d,3,0,3,9000),(4,%0:d,1,0,9000,0),(5,%0:d,1,0,9000,0)",
            busy);
    EXPECT_EQ(LoadEmployerDayLoad(46000).at(0).Load, 123);
}

TEST_F(Dictionaries, ADocumentHasAtMostOneReason)
{
    const TId crack = OrThrow(DefectDictionary.Insert({.Code = "PEK"}));
    const TId rust = OrThrow(DefectDictionary.Insert({.Code = "RDZA", .Enabled = false}));
    EXPECT_THAT(ShortTexts(LoadReasonLookup(DefectDictionary, true)), ElementsAre("PEK"));

    SetDocumentDefect(7, crack);
    SetDocumentDefect(8, crack);
    SetDocumentDefect(7, rust);
    SetDocumentWaste(7, 5);
    EXPECT_EQ(GetDocumentDefect(7), rust);
    SetDocumentDefect(7, 0);
    EXPECT_THAT(Rows("select DocumentId from documentdefect"), ElementsAre("8"));
    EXPECT_EQ(GetDocumentWaste(7), 5);
}

TEST_F(Dictionaries, OnlyFinalAccountsAreOfferedUnderTheirFullCode)
{
    Execute("insert into accountplan (Id,Parent,Kind,Code,Name) values (1,0,3,'310','Materiały'),(2,1,0,'01',''),"
            "(3,2,3,'Ż','Żelazo'),(4,1,1,'02','Inne'),(5,0,3,'100','Kasa')");
    EXPECT_THAT(LoadAccountLookup(TAccountKind::Warehouse),
                ElementsAre(LookupItem{5, "100", "Kasa"}, LookupItem{3, "310-01-Ż", "Żelazo"}));
}

TEST_F(Dictionaries, CountriesOfOriginAreTheCountries)
{
    Execute("insert into intrastatcode (Kind,Code) values (0,'FR'),(1,'EXW'),(0,'DE')");
    EXPECT_THAT(ShortTexts(LoadIntrastatCodeLookup(TIntrastatKind::OriginCountry)), ElementsAre("DE", "FR"));
    EXPECT_THAT(ShortTexts(LoadIntrastatCodeLookup(TIntrastatKind::DeliveryTerms)), ElementsAre("EXW"));
}
