#include "data/production/requirements.h"
#include "data/technology/card_editing.h"
#include "data/technology/couplings.h"
#include "data/technology/explosion.h"
#include "data/technology/replacements.h"
#include "support/database.h"
#include "support/items.h"

namespace {

using enum TIndexKind;

const QString Loop = "Zapętlenie Kart Technologicznych";

class TechnologyTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Table = AddItem({.Kind = Product, .Code = "STÓŁ"});
        Top = AddItem({.Kind = SemiProduct, .Code = "BLAT"});
        Board = AddItem({.Code = "DESKA", .Unit = "m"});
        Glue = AddItem({.Code = "KLEJ", .Unit = "kg"});
        Cutting = AddItem({.Kind = Operation, .Code = "CIĘCIE", .Unit = "min"});
        Gluing = AddItem({.Kind = Operation, .Code = "KLEJENIE", .Unit = "min"});
    }

    static TId Add(TId product, qint64 cardCount, const TLimitItem& line)
    {
        return OrThrow(AddLimitLine({.VocabularyId = product, .Count = cardCount}, line)).ContentId;
    }

    // Item, parent's item, weight, norm and waste of each line of a card or an order.
    static QStringList Lines(SqlFormat<> table, const Sql& condition)
    {
        return Rows("select D.Code,if(L.ParentId=0,'',ifnull(PD.Code,'?')),L.Weight,L.Count,L.Waste from %0:s L "
                    "join vocabulary4 D on D.Id=L.VocabularyId left join %0:s P on P.Id=L.ParentId "
                    "left join vocabulary4 PD on PD.Id=P.VocabularyId where L.%s order by L.Id",
                    Sql(table), condition);
    }

    static QStringList Card(TId product, bool isTemplate = false)
    {
        return Lines("limitcontent", Sql("LimitId=%d", FindLimit(product, isTemplate)));
    }

    // Four tops take 2 minutes of cutting with 1 m of board, a tenth of it waste, and always 0.3 kg of glue.
    void MakeTopCard()
    {
        const TId cutting = Add(Top, 4, {.VocabularyId = Cutting, .Count = 2000, .Weight = 10, .Pmr = TPmr::Machine});
        BoardLine = Add(Top, 4, {.VocabularyId = Board, .ParentId = cutting, .Count = 1000, .Waste = 101, .Weight = 1});
        Add(Top, 4, {.VocabularyId = Glue, .Count = 300, .Weight = 2, .NoMul = true, .Info = "100% 'wikol'"});
    }

    TId Table{}, Top{}, Board{}, Glue{}, Cutting{}, Gluing{}, BoardLine{};
};

TEST_F(TechnologyTest, ACardComesWithItsFirstLineAndGoesWithItsLast)
{
    EXPECT_TRUE(GetLimitHeader({.VocabularyId = Top})->Empty);
    EXPECT_FALSE(GetLimitHeader({.VocabularyId = 999}));

    MakeTopCard();
    const TId card = FindLimit(Top);
    const LimitHeader header = GetLimitHeader({.Id = card}).value();
    EXPECT_EQ(header.Product.Code, "01-01-01-BLAT");
    EXPECT_EQ(header.Card.Count, 4);
    EXPECT_FALSE(header.Empty);
    EXPECT_EQ(GetLimitHeader({.Id = 999, .VocabularyId = Top})->Card.Id, card);
    EXPECT_EQ(GetLimitHeader({.VocabularyId = Top, .Template = true})->Card.Id, 0);
    EXPECT_EQ(GetLimitContentOwner(BoardLine)->LineVocabularyId, Board);

    const auto content = LoadLimitContent(card);
    ASSERT_EQ(content.size(), 3);
    EXPECT_EQ(content[0].Line.Info, "100% 'wikol'");
    EXPECT_EQ(content[1].UnitTime, 60);
    EXPECT_EQ(content[2].Item.UnitCode, "m");

    ASSERT_TRUE(Succeeded(UpdateLimitLine({.Id = BoardLine, .Count = 1500, .Weight = 7})));
    ASSERT_TRUE(Succeeded(SaveLimitReplacement({{BoardLine, Glue}})));
    EXPECT_EQ(DeleteLimitLines(card, {content[1].Line.Id}), card);
    EXPECT_EQ(Card(Top), (QStringList{"DESKA||7|1500|0", "KLEJ||2|300|0"}));

    EXPECT_EQ(DeleteLimitLines(card, {content[0].Line.Id, BoardLine}), 0);
    EXPECT_FALSE(LimitExists(card));
    EXPECT_THAT(Rows("select * from limitreplacement"), testing::IsEmpty());
}

TEST_F(TechnologyTest, TheLibraryListsProductsWithTheNormOfTheSearchedItem)
{
    MakeTopCard();
    Add(Top, 4, {.VocabularyId = Board, .Count = 250});
    ASSERT_TRUE(Succeeded(AddLimitLine({.VocabularyId = Top, .Template = true}, {.VocabularyId = Glue, .Count = 1})));

    QStringList rows;
    for (const LimitLibraryRow& row : LoadLimitLibrary(Board))
        rows << QString("%1 %2 %3 %4")
                    .arg(row.Item.Name)
                    .arg(row.Card.Template)
                    .arg(row.Card.Count)
                    .arg(row.SearchedCount);
    EXPECT_EQ(rows, (QStringList{"Indeks BLAT 0 4 1250", "Indeks BLAT 1 1 0", "Indeks STÓŁ 0 0 0"}));
}

TEST_F(TechnologyTest, ARefusedChangeLeavesTheCardsAsTheyWere)
{
    MakeTopCard();
    Add(Table, 4, {.VocabularyId = Top, .Count = 4000});
    const TId card = FindLimit(Top);
    const auto add = [](TId product, TId component, TId parent = 0) {
        return RefusalOf(AddLimitLine({.VocabularyId = product}, {.VocabularyId = component, .ParentId = parent}));
    };
    const auto copy = [](const LimitCopy& what) { return RefusalOf(CopyLimit(what)); };

    const QStringList before = DatabaseFingerprint();
    const std::pair<QString, QString> cases[]{
        {add(999, Glue), "Index karty został skasowany"},
        {add(Top, 999), "Index składnika został skasowany"},
        {add(Top, Glue, 999), "Index operacji został skasowany"},
        {add(Top, Top), Loop},
        {add(Board, Table), Loop},
        {add(Top, Glue), "Brak zgodności ilości technologicznych"},
        {RefusalOf(UpdateLimitLine({.Id = 999})), "Składnik został skasowany"},
        {RefusalOf(SaveLimitReplacement({{999, Glue}})), "Składnik został skasowany"},
        {RefusalOf(MultiplyLimitLines(999, {BoardLine}, 2 * RateScale)), "Karta została skasowana"},
        {RefusalOf(MultiplyLimitLines(card, {BoardLine, 999}, 2 * RateScale)), "Niektore składniki zostały skasowane"},
        {RefusalOf(ExpandLimitLines(999, {BoardLine})), "Karta została skasowana"},
        {RefusalOf(SetLimitCount(999, 2, true)), "Karta została skasowana"},
        {copy({.SourceItem = Top, .TargetItem = 999}), "Index karty docelowej został skasowany"},
        {copy({.SourceItem = 999, .TargetItem = Top}), "Index karty żródłowej został skasowany"},
        {copy({.SourceItem = Glue, .TargetItem = Top}), "Brak źródłowej karty"},
        {copy({.SourceItem = Top, .SourceTemplate = true, .TargetItem = Top}), "Brak źródłowego wzorca"},
        {copy({.SourceItem = Top, .TargetItem = Top, .TargetTemplate = true}),
         "Brak zgodności ilości technologicznych"},
        {copy({.SourceItem = Table, .TargetItem = Top, .Replace = true}), Loop},
    };
    for (const auto& [refusal, expected] : cases)
        EXPECT_EQ(refusal, expected);
    EXPECT_EQ(DatabaseFingerprint(), before);

    EXPECT_EQ(add(Cutting, Table), "") << "operation lines take no part in a loop";
}

TEST(CardLines, TheLoopCheckEndsOnCardsThatAlreadyLoop)
{
    EXPECT_THAT(ItemsMadeFrom(5, {{9, 2}, {2, 5}, {1, 9}, {2, 1}, {7, 8}, {5, 8}}),
                testing::UnorderedElementsAre(5, 2, 9, 1));
}

TEST_F(TechnologyTest, OnlyMaterialsMoveAndOnlyUnderAnOperation)
{
    const TId gluing = Add(Top, 1, {.VocabularyId = Gluing, .Pmr = TPmr::Employee});
    const TId cutting = Add(Top, 1, {.VocabularyId = Cutting, .Pmr = TPmr::Employee});
    const TId board = Add(Top, 1, {.VocabularyId = Board});
    const TId glue = Add(Top, 1, {.VocabularyId = Glue});

    ASSERT_TRUE(Succeeded(SetLimitLinesParent({cutting, board, glue}, gluing)));
    ASSERT_TRUE(Succeeded(SetLimitLinesParent({glue}, board)));
    ASSERT_TRUE(Succeeded(SetLimitLinesParent({board}, 0)));
    EXPECT_EQ(Card(Top), (QStringList{"KLEJENIE||0|0|0", "CIĘCIE||0|0|0", "DESKA||0|0|0", "KLEJ|KLEJENIE|0|0|0"}));
}

TEST_F(TechnologyTest, RescalingSparesFixedLinesAndMultiplyingDoesNot)
{
    MakeTopCard();
    const TId card = FindLimit(Top);
    ExpectAllOrNothing([&] { return SetLimitCount(card, 2, true).has_value(); });
    EXPECT_EQ(Card(Top), (QStringList{"CIĘCIE||10|1000|0", "DESKA|CIĘCIE|1|500|51", "KLEJ||2|300|0"}));

    ASSERT_TRUE(Succeeded(SetLimitCount(card, 7, false)));
    EXPECT_EQ(GetLimitCount(card), 7);
    ASSERT_TRUE(Succeeded(MultiplyLimitLines(card, {BoardLine, BoardLine + 1}, 1'500'000)));
    EXPECT_EQ(Card(Top), (QStringList{"CIĘCIE||10|1000|0", "DESKA|CIĘCIE|1|750|77", "KLEJ||2|450|0"}));
}

TEST_F(TechnologyTest, ExpandingPutsTheScaledSubCardInPlaceOfItsLine)
{
    MakeTopCard();
    const TId gluing = Add(Table, 1, {.VocabularyId = Gluing, .Count = 5000, .Weight = 30, .Pmr = TPmr::Employee});
    const TId attached = Add(Table, 1, {.VocabularyId = Top, .ParentId = gluing, .Count = 2000, .Weight = 6});
    const TId loose = Add(Table, 1, {.VocabularyId = Top, .Count = 4000, .Weight = 8});
    Add(Table, 1, {.VocabularyId = Top, .Count = 1000, .Weight = 9});
    const TId card = FindLimit(Table);

    ExpectAllOrNothing([&] { return ExpandLimitLines(card, {gluing, attached, loose, 999}).has_value(); });
    EXPECT_THAT(Card(Table),
                testing::UnorderedElementsAre("KLEJENIE||30|5000|0", "BLAT||9|1000|0", //
                                              "CIĘCIE||30|1000|0", "DESKA|CIĘCIE|1|500|51", "KLEJ|KLEJENIE|6|300|0",
                                              "CIĘCIE||1|2000|0", "DESKA|CIĘCIE|1|1000|101", "KLEJ||8|300|0"));
}

TEST_F(TechnologyTest, CopyingAppendsOrReplacesAndKeepsMaterialsUnderTheirOperations)
{
    MakeTopCard();
    ASSERT_TRUE(Succeeded(SaveLimitReplacement({{BoardLine, Glue}})));
    const QStringList source = Card(Top);
    const QStringList copied{"KLEJ||2|300|0", "CIĘCIE||10|2000|0", "DESKA|CIĘCIE|1|1000|101"};

    LimitCopy copy{.SourceItem = Top, .TargetItem = Table, .TargetCount = 4};
    const auto target = CopyLimit(copy);
    EXPECT_EQ(target, FindLimit(Table));
    ASSERT_TRUE(Succeeded(CopyLimit(copy)));
    EXPECT_EQ(Card(Table), copied + copied);

    copy.Replace = true;
    ExpectAllOrNothing([&] { return CopyLimit(copy).has_value(); });
    EXPECT_EQ(Card(Table), copied);
    EXPECT_EQ(
        Rows("select count(*) from limitcontent L join limitcontent P on P.Id=L.ParentId where P.LimitId<>L.LimitId"),
        QStringList{"0"});

    ASSERT_TRUE(Succeeded(CopyLimit({.SourceItem = Top, .TargetItem = Top, .Replace = true})));
    EXPECT_EQ(Card(Top), source);
    EXPECT_EQ(LoadLimitReplacements(BoardLine).size(), 2);
}

TEST_F(TechnologyTest, TheBaseRowComesWithTheFirstReplacementAndGoesWithTheLast)
{
    MakeTopCard();
    const auto listed = [&] {
        QStringList rows;
        for (const auto& [row, item] : LoadLimitReplacements(BoardLine))
            rows << QString("%1 %2/%3 %4").arg(item.Name).arg(row.Nominator).arg(row.Denominator).arg(row.Base);
        return rows;
    };
    ExpectAllOrNothing([&] { return SaveLimitReplacement({{BoardLine, Glue}, 1, 1}).has_value(); });
    ASSERT_TRUE(Succeeded(SaveLimitReplacement({{BoardLine, Table}, 500, 700})));
    ASSERT_TRUE(Succeeded(SaveLimitReplacement({.Key = {BoardLine, Glue}, .Nominator = 2000, .Denominator = 3000})));
    EXPECT_EQ(listed(), (QStringList{"Indeks DESKA 1000/1000 1", "Indeks STÓŁ 500/700 0", "Indeks KLEJ 2000/3000 0"}));
    EXPECT_EQ(GetLimitReplacement({BoardLine, Glue})->Denominator, 3000);

    ASSERT_TRUE(Succeeded(DeleteLimitReplacement({BoardLine, Table})));
    EXPECT_EQ(listed().size(), 2);
    ASSERT_TRUE(Succeeded(DeleteLimitReplacement({BoardLine, Glue})));
    EXPECT_EQ(listed(), QStringList{});
}

TEST_F(TechnologyTest, AnItemBelongsToOneCouplingAndTheLastOneTakesItAlong)
{
    const TId first = OrThrow(InsertCompaund({.Code = "A1", .SourceItemId = Board}, {Top, 2}));
    const TId second = OrThrow(InsertCompaund({.Code = "A1", .SourceItemId = Glue}, {Table, 1}));
    const std::pair<QString, QString> cases[]{
        {RefusalOf(InsertCompaund({.Code = "A1", .SourceItemId = Board}, {Glue, 1})),
         "Taki symbol sprzężenia już istnieje"},
        {RefusalOf(InsertCompaund({.Code = "B", .SourceItemId = Board}, {Top, 1})),
         "Ten składnik użyty w innym sprzężeniu"},
        {RefusalOf(AddCompaundItem(999, {Glue, 1})), "Sprężenie zostało skasowano"},
        {RefusalOf(AddCompaundItem(first, {Top, 1})), "Składnik już użyty w sprzężeniu"},
        {RefusalOf(AddCompaundItem(first, {Table, 1})), "Taki składnik użyty w innym sprzężeniu"},
        {RefusalOf(UpdateCompaundItem(999, {Top, 1})), "Sprężenie zostało skasowano"},
        {RefusalOf(UpdateCompaundItem(first, {Table, 1})), "Składnik został skasowany"},
    };
    for (const auto& [refusal, expected] : cases)
        EXPECT_EQ(refusal, expected);

    ASSERT_TRUE(Succeeded(DeleteCompaundItem({second, Table})));
    const auto list = LoadCompaundList();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Source.Id, Board);
    EXPECT_EQ(LoadCompaundContent(first).at(0).Count, 2);
}

TEST_F(TechnologyTest, AnyChangeOfACouplingDetachesItsOrders)
{
    const TId id = OrThrow(InsertCompaund({.Code = "A1", .SourceItemId = Board}, {Top, 2}));
    const auto runsAfter = [&](const std::function<void()>& change) {
        Execute(
            "replace into commision (Number,Code,CompaundId,CompaundCode) values (1,'',%d,1),(2,'',%0:d,2),(3,'',99,1)",
            id);
        change();
        return Rows("select Number from commision where CompaundId<>0 or CompaundCode<>0 order by Number").join(',');
    };
    EXPECT_EQ(runsAfter([&] { OrThrow(AddCompaundItem(id, {Table, 1})); }), "3");
    EXPECT_EQ(runsAfter([&] { OrThrow(UpdateCompaundItem(id, {Table, 5})); }), "3");
    EXPECT_EQ(GetCompaundItemCount({id, Table}), 5);
    EXPECT_EQ(runsAfter([&] { OrThrow(DeleteCompaundItem({id, Top})); }), "3");
    EXPECT_TRUE(GetCompaund(id));
    EXPECT_EQ(runsAfter([&] { DetachCoupledOrders({id, 1}); }), "2,3");
}

class RequirementsTest : public TechnologyTest {
protected:
    static TId AddOrder(TId item, TQuantity count, TCommType type = TCommType::Product)
    {
        Execute("replace into commcode set Id=100+%d,Code='T%0:d',CommType=%0:d", type);
        return Insert("insert into commision set CommCodeId=100+%d,Number=%d,Code='',VocabularyId=%d,Count=%d", type,
                      SelectValue("select count(*)+1 from commision"), item, count);
    }

    static QStringList Requests(TId order) { return Lines("commisionrequest", Sql("CommisionId=%d", order)); }
};

TEST_F(RequirementsTest, ACardIsScaledIntoAnOrderWhoseIdsOverlapItsOwn)
{
    const TId cutting = Add(Table, 10, {.VocabularyId = Cutting, .Count = 2000, .Weight = 10, .Pmr = TPmr::Machine});
    const TId gluing =
        Add(Table, 10, {.VocabularyId = Gluing, .Count = 2000, .Weight = 10, .Pmr = TPmr::Employee, .NoMul = true});
    const TId board =
        Add(Table, 10, {.VocabularyId = Board, .ParentId = cutting, .Count = 1001, .Waste = 3, .Weight = 1});
    const TId unused = Add(Table, 10, {.VocabularyId = Cutting, .Count = 0, .Weight = 20, .Pmr = TPmr::Machine});
    Add(Table, 10, {.VocabularyId = Top, .ParentId = unused, .Count = 10000, .Weight = 1});
    const TId noGlue = Add(Table, 10, {.VocabularyId = Glue, .ParentId = gluing, .Count = 0});
    ASSERT_TRUE(Succeeded(SaveLimitReplacement({{board, Glue}, 2000, 3000})));
    ASSERT_TRUE(Succeeded(SaveLimitReplacement({{noGlue, Board}})));
    ASSERT_EQ(cutting, 1);
    Execute("alter table commisionrequest auto_increment=2");

    const TId order = AddOrder(Table, 25000);
    BuildCommisionRequests({.VocabularyId = Table, .CommisionId = order, .Quantity = 25000});

    EXPECT_EQ(Requests(order),
              (QStringList{"CIĘCIE||10|5000|0", "KLEJENIE||10|2000|0", "DESKA|CIĘCIE|1|2503|8", "BLAT||1|25000|0"}));
    EXPECT_EQ(Rows("select Id,Ext,Pmr,NoMul,Done from commisionrequest order by Id"),
              (QStringList{"2|1|2|0|0", "3|2|1|1|0", "4|0|0|0|0", "5|0|0|0|0"}));
    EXPECT_EQ(Rows("select ContentId,Nominator,Denominator,Base from commisionreplacement order by VocabularyId"),
              (QStringList{"4|1000|1000|1", "4|2000|3000|0"}));
    EXPECT_EQ(GetCommisionOfRequest(4), order);
}

TEST(CardLines, OperationsAndMaterialsAreNumberedApart)
{
    const auto operation = [](int stage) { return TLimitItem{.Weight = stage, .Pmr = TPmr::Employee}; };
    const auto material = [](TId parent, int position) { return TLimitItem{.ParentId = parent, .Weight = position}; };
    LimitItems lines{operation(0),  material(0, 0), operation(10),   material(0, 10), operation(10),  material(0, 10),
                     operation(10), operation(20),  material(7, 10), material(8, 10), material(8, 10)};
    NumberSiblings(lines);
    std::vector<int> numbers;
    std::ranges::transform(lines, std::back_inserter(numbers), &TLimitItem::Ext);
    EXPECT_THAT(numbers, testing::ElementsAre(0, 0, 1, 1, 2, 2, 3, 0, 0, 1, 2));
}

TEST_F(RequirementsTest, ARebuildTouchesOnlyOpenProductionOrdersWithoutDocuments)
{
    MakeTopCard();
    ASSERT_TRUE(Succeeded(SaveLimitReplacement({{BoardLine, Glue}})));
    const TId open = AddOrder(Top, 8000);
    const TId closed = AddOrder(Top, 8000);
    const TId started = AddOrder(Top, 8000);
    const TId service = AddOrder(Top, 8000, TCommType::Service);
    Execute("update commision set CloseDate=if(Id=%d,46000,0),Doc=(Id=%d)", closed, started);
    Execute("insert into commisionrequest (CommisionId,VocabularyId,Count) select Id,%d,1 from commision", Glue);
    Execute("insert into commisionreplacement (ContentId) select Id from commisionrequest where CommisionId=%d", open);

    ExpectAllOrNothing([&] { return RebuildCommisionRequestsForItem(Top).has_value(); });
    BuildCommisionRequests({.VocabularyId = Top, .CommisionId = service, .DeleteOld = true, .Quantity = 8000});

    const QStringList rebuilt{"KLEJ||2|300|0", "CIĘCIE||10|4000|0", "DESKA|CIĘCIE|1|2000|202"};
    EXPECT_EQ(Requests(open), rebuilt);
    EXPECT_EQ(SelectValue("select count(*) from commisionreplacement"), 2);
    for (const TId order : {closed, started, service})
        EXPECT_EQ(Requests(order), QStringList{"KLEJ||0|1|0"}) << order;

    EXPECT_TRUE(Succeeded(LockedWrite(Sql("commision write,%s", CommisionRequestLocks()), [&]() -> Result<> {
        BuildCommisionRequests({.VocabularyId = Top, .CommisionId = started, .DeleteOld = true, .Quantity = 8000});
        return {};
    })));
    EXPECT_EQ(Requests(started), rebuilt);
}

TEST_F(RequirementsTest, NeedsLeaveOutFixedLinesAndOnRequestTheWasteOfMaterials)
{
    MakeTopCard();
    Execute("update limitcontent set Waste=500 where VocabularyId=%d", Cutting);
    using Needs = std::vector<LimitNeed>;
    EXPECT_EQ(LoadLimitNeeds(Top, false, 2000), (Needs{{Cutting, 1000}, {Board, 500}}));
    EXPECT_EQ(LoadLimitNeeds(Top, true, 2000), (Needs{{Cutting, 1000}, {Board, 450}}));
    EXPECT_EQ(LoadLimitNeeds(Table, true, 2000), Needs{});
}

} // namespace

// The cards of many products are read over the stretch of their ids: those asked for and those that their lines lead
// to, and no other; each line with its item's kind, the lines that are not multiplied and the templates left out.
TEST_F(TechnologyTest, ExplosionCardsOfManyProductsAreThoseAskedForAndThoseBelowThem)
{
    constexpr int Products = 1'500;
    // Product 100000+n: 2 units of it take 1 of item 200000+n with a tenth of waste, and a fixed 5 of item 300000+n.
    // Its template card takes 1 of item 400000+n.
    Execute("insert into limits (Id,VocabularyId,Template,Count) select seq,100000+seq,0,2 from seq_1_to_%d", Products);
    Execute("insert into limits (Id,VocabularyId,Template,Count) select %d+seq,100000+seq,1,3 from seq_1_to_%d",
            Products, Products);
    Execute("insert into limitcontent (LimitId,VocabularyId,Pmr,Waste,Count) select seq,200000+seq,%d,100,1000"
            " from seq_1_to_%d",
            TPmr::Material, Products);
    Execute("insert into limitcontent (LimitId,VocabularyId,Count,NoMul) select seq,300000+seq,5000,1 from seq_1_to_%d",
            Products);
    Execute("insert into limitcontent (LimitId,VocabularyId,Count) select %d+seq,400000+seq,1000 from seq_1_to_%d",
            Products, Products);
    // The first product's line is a cutting, the second's is product 100005, which is not asked for.
    Execute("update limitcontent set VocabularyId=%d where LimitId=1 and NoMul=0", Cutting);
    Execute("update limitcontent set VocabularyId=100005 where LimitId=2 and NoMul=0");
    TDatabaseIdArray asked;
    for (TId n = Products; n >= 1; --n) {
        if (n % 5 != 0)
            asked.push_back(100'000 + n);
    }

    const ExplosionCards cards = LoadExplosionCards(asked);
    EXPECT_EQ(cards.size(), 1'201u);
    EXPECT_FALSE(cards.contains(100'010));
    using Line = std::tuple<TId, TQuantity, TQuantity, TIndexKind>;
    const auto lines = [&](TId product) {
        std::vector<Line> found;
        for (const ExplosionCard::Line& line : cards.at(product).Lines)
            found.emplace_back(line.VocabularyId, line.Count, line.Waste, line.Kind);
        return found;
    };
    EXPECT_EQ(cards.at(100'001).Count, 2);
    EXPECT_EQ(lines(100'001), std::vector<Line>({{Cutting, 1'000, 100, Operation}}));
    EXPECT_EQ(lines(100'002), std::vector<Line>({{100'005, 1'000, 100, RawMaterial}}));
    EXPECT_EQ(lines(100'005), std::vector<Line>({{200'005, 1'000, 100, RawMaterial}}));
    EXPECT_EQ(lines(101'499), std::vector<Line>({{201'499, 1'000, 100, RawMaterial}}));
    EXPECT_EQ(LoadAllExplosionCards().size(), std::size_t(Products));
}
