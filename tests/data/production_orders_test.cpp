#include "data/production/production_orders.h"
#include "data/technology/couplings.h"
#include "support/database.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/production.h"

namespace {

class ProductionOrders : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Card = AddFrameCard();
    }

    TId Order(TQuantity count = 25'000, bool coupled = false)
    {
        return AddCommision({.ProductId = Card.Frame, .Count = count, .UseCompaund = coupled});
    }

    // Three frames come with two doors.
    void Couple()
    {
        const TId coupling = OrThrow(InsertCompaund({.Code = "K1", .SourceItemId = Card.Frame}, {Card.Frame, 3}));
        OrThrow(AddCompaundItem(coupling, {AddItem({.Kind = TIndexKind::SemiProduct}), 2}));
    }

    static Result<> Change(TId id, const std::function<void(Commision&)>& change, bool coupled = false)
    {
        Commision order = *GetCommisionHeader(id);
        change(order);
        return UpdateCommision(order, coupled);
    }

    static Result<> Resize(TId id, TQuantity count, bool coupled = false)
    {
        return Change(
            id, [&](Commision& order) { order.Count = count; }, coupled);
    }

    void IssueSteel(TId order, TQuantity count)
    {
        const TId stock = StockOf(TStockType::SUR);
        Receive(stock, Card.Steel, count, 42'000);
        TDocument issue;
        issue.DocType = TDocType::RW;
        issue.StockId = stock;
        issue.CommisionId = order;
        issue.Lines = {LineOf(Card.Steel, count)};
        issue.Lines[0].RequestId = RequestOf(order, Card.Steel);
        issue.Lines[0].RequirementItemId = Card.Steel;
        issue.Lines[0].ConvertedCount = count;
        Post(issue);
    }

    static QStringList Norms(TId order)
    {
        return Rows("select Count,Waste from commisionrequest where CommisionId=%d order by Weight", order);
    }

    static QStringList Orders() { return Rows("select Number,Count,CompaundCode from commision order by Id"); }

    FrameCard Card;
};

TEST_F(ProductionOrders, AnOrderGetsANumberAndAScaledCardThatFollowsItsQuantity)
{
    const TId id = Order();
    EXPECT_EQ(GetCommisionNumber(id), "ZP-2600001-A");
    EXPECT_EQ(Norms(id), QStringList({"31250|1250", "100000|0", "500|0", "6250|0"}));

    ExpectAllOrNothing([&] { return Resize(id, 12'500).has_value(); });
    EXPECT_EQ(Norms(id), QStringList({"15625|625", "50000|0", "500|0", "3125|0"}));

    IssueSteel(id, 1'000);
    EXPECT_EQ(RefusalOf(Resize(id, 10'000)), "Na złecenie już wystawiono dokument");
    EXPECT_EQ(RefusalOf(DeleteCommision(id)), "Zlecenie użyte w dokumentach");
    EXPECT_EQ(RefusalOf(RebuildCommisionCard(id)), "Aktualizacja nie jest możliwa.");
    EXPECT_TRUE(Succeeded(Resize(id, 0)));
    EXPECT_EQ(GetCommisionHeader(id)->Count, 12'500);

    EXPECT_EQ(RefusalOf(InsertCommision({.CommCodeId = 99}, false)), "Kod zlecenia został skasowany");
    EXPECT_EQ(RefusalOf(InsertCommision({.CommCodeId = 1, .VocabularyId = 99}, false)), "Symbol został skasowany");
}

TEST_F(ProductionOrders, AChangeOfACoupledOrderReachesItsOwnRunOnly)
{
    const TId loose = Order(5'000);
    Order(7'000);
    Couple();
    const TId first = Order(12'000, true);
    const TId second = Order(3'000, true);

    ASSERT_TRUE(Succeeded(Resize(loose, 10'000, true)));
    ASSERT_TRUE(Succeeded(Resize(first, 6'000, true)));
    EXPECT_EQ(Orders(), QStringList({"2600001|10000|0", "2600002|7000|0", "2600003|6000|2600003",
                                     "2600004|4000|2600003", "2600005|3000|2600005", "2600006|2000|2600005"}));

    IssueSteel(second, 1'000);
    EXPECT_EQ(RefusalOf(Resize(second + 1, 4'000, true)), "Na złecenie już wystawiono dokument");
    ASSERT_TRUE(Succeeded(Resize(first, 1'000, false)));
    EXPECT_EQ(Orders().mid(2),
              QStringList({"2600003|1000|0", "2600004|4000|0", "2600005|3000|2600005", "2600006|2000|2600005"}));
}

TEST_F(ProductionOrders, DeletingLeavesNothingBehindAndGivesTheLastNumberBack)
{
    AddReplacement(Card.SteelLine, AddItem(), 2'000);
    Couple();
    const TId id = Order(3'000, true);
    AddReservation({.CommisionId = id, .ExStockId = 1, .VocabularyId = Card.Steel, .Count = 1'000});

    ASSERT_TRUE(Succeeded(DeleteCommision(id + 1)));
    EXPECT_EQ(Rows("select CompaundId,CompaundCode from commision"), QStringList{"0|0"});
    ExpectAllOrNothing([&] { return DeleteCommision(id).has_value(); });
    EXPECT_EQ(Rows("select Id from commisionrequest union all select ContentId from commisionreplacement "
                   "union all select Id from reservationwait"),
              QStringList());
    EXPECT_EQ(GetCommisionNumber(Order()), "ZP-2600001-A");
}

TEST_F(ProductionOrders, ASmallerOrderKeepsTheMostUrgentReservationsAndAClosedOneNone)
{
    const TId id = Order();
    for (const int priority : {1, 3, 2})
        AddReservation({.Priority = priority, .OrderId = 1, .ExCommisionId = id, .Count = 8'000});
    AddReservation({.CommisionId = id, .ExStockId = 1, .VocabularyId = Card.Steel, .Count = 1'000});

    ASSERT_TRUE(Succeeded(Resize(id, 10'000)));
    EXPECT_EQ(Rows("select Priority,Count from reservationwait order by Id"), QStringList({"3|8000", "2|2000"}));
    ASSERT_TRUE(Succeeded(Change(id, [](Commision& order) { order.CloseDate = 46'100; })));
    EXPECT_EQ(Rows("select Id from reservationwait"), QStringList());
}

TEST_F(ProductionOrders, ReservationsAndWorkAreDealtToTheLines)
{
    const TId product = AddItem({.Kind = TIndexKind::Product});
    AddCard(product, {{.ItemId = Card.Steel, .Count = 500},
                      {.ItemId = Card.Steel, .Count = 300},
                      {.ItemId = Card.Cutting, .Count = 200, .Pmr = TPmr::Machine}});
    const TId id = AddCommision({.ProductId = product, .Count = 10'000});
    AddReservation({.CommisionId = id, .ExStockId = 1, .VocabularyId = Card.Steel, .Count = 6'000});
    AddReservation({.CommisionId = id, .ExOrderId = 1, .VocabularyId = Card.Steel, .Count = 9'000});
    const TId work = RequestOf(id, Card.Cutting);
    const auto execute = [&](TQuantity hours) {
        Execute("insert into operationout set FlowId=%d,CommisionId=%d,RequestId=%d,OprNominator=10,OprDenominator=2",
                Insert("insert into flow set ActualCount=%d,DisposedCount=ActualCount", hours), id, work);
    };
    const auto status = [] { return LoadCommisionList({.Year = 2026}).at(0).Status; };
    EXPECT_EQ(status(), TCommisionStatus::Created);
    Execute("update commisionrequest,commision set commisionrequest.Done=2000,Doc=1 where commisionrequest.Id=%d",
            work);
    execute(600);

    std::vector<std::array<TQuantity, 4>> amounts;
    for (const CommisionRequestRow& row : LoadCommisionRequests(id))
        amounts.push_back({row.Reserved, row.Sourced, row.Realised, row.Remaining});
    EXPECT_EQ(amounts, decltype(amounts)({{5'000, 0, 0, 5'000}, {1'000, 2'000, 0, 3'000}, {1'400, 0, 3'000, 7'000}}));
    EXPECT_EQ(status(), TCommisionStatus::InProgress);
    execute(1'400);
    EXPECT_EQ(status(), TCommisionStatus::Executed);
}

// Another workstation deletes the order after its card's lines are read and before the order's count: the card is
// dealt as it was, the material's 5 still to issue and the cutting's whole 10 pieces still to make, never the lines of
// an order that counts nothing; or, when the read met the deletion's locks and was read again, no card at all.
TEST_F(ProductionOrders, TheCardIsDealtOfOneMomentWhenTheOrderIsDeletedMeanwhile)
{
    const TId product = AddItem({.Kind = TIndexKind::Product});
    AddCard(product,
            {{.ItemId = Card.Steel, .Count = 500}, {.ItemId = Card.Cutting, .Count = 200, .Pmr = TPmr::Machine}});
    const TId id = AddCommision({.ProductId = product, .Count = 10'000});
    WriteBefore("select Count from commision where Id=", [&] { OrThrow(DeleteCommision(id)); });
    std::vector<std::array<TQuantity, 2>> amounts;
    for (const CommisionRequestRow& row : LoadCommisionRequests(id))
        amounts.push_back({row.Realised, row.Remaining});
    EndWrites();
    if (!amounts.empty()) {
        EXPECT_EQ(amounts, decltype(amounts)({{0, 5'000}, {0, 10'000}}));
    }
    EXPECT_FALSE(Exists("select Id from commision where Id=%d", id));
}

// The list works out the status of many orders at once: each order is executed only when every labour line of its
// card is done exactly, however its executions are split, and a line without executions, or whose executed line is
// gone, is not done.
TEST_F(ProductionOrders, EachOrderOfTheListIsExecutedOnlyWhenEveryLabourLineIsDoneExactly)
{
    const TId materialsOnly = AddItem({.Kind = TIndexKind::Product});
    AddCard(materialsOnly, {{.ItemId = Card.Steel, .Count = 500}});
    struct Story {
        const char* Name;
        std::vector<std::vector<int>> Executions; // per labour line, each in thousandths of its count
        bool Documents = true;
        bool LostFlow = false;
        TId Product = 0;
    };
    const std::vector<Story> stories{
        {"done, one line in two parts", {{400, 600}, {1000}}},
        {"one line never executed", {{1000}, {}}},
        {"one line done beyond its count", {{1000}, {1000, 1}}},
        {"one line done short of its count", {{999}, {1000}}},
        {"an executed line gone", {{1000}, {1000}}, true, true},
        {"no labour on the card", {}, true, false, materialsOnly},
        {"no documents", {{1000}, {1000}}, false},
    };
    for (const Story& story : stories) {
        const TId id = AddCommision({.ProductId = story.Product ? story.Product : Card.Frame, .Count = 10'000});
        if (story.Documents)
            Execute("update commision set Doc=1 where Id=%d", id);
        const auto lines = SelectAll<TId, TQuantity>(
            "select Id,Count from commisionrequest where CommisionId=%d and Pmr in (1,2,3) order by Id", id);
        for (std::size_t line = 0; line < story.Executions.size(); ++line) {
            const auto& [lineId, count] = lines.at(line);
            for (const int thousandths : story.Executions[line]) {
                const TId flow = Insert("insert into flow set ActualCount=%d", count * thousandths / 1000);
                Execute("insert into operationout set FlowId=%d,CommisionId=%d,RequestId=%d", flow, id, lineId);
                if (story.LostFlow && line == 1)
                    Execute("delete from flow where Id=%d", flow);
            }
        }
    }
    std::vector<TCommisionStatus> statuses;
    for (const TCommisionItem& order : LoadCommisionList({.Year = 2026}))
        statuses.push_back(order.Status);
    using enum TCommisionStatus;
    EXPECT_EQ(statuses, (std::vector{Executed, InProgress, InProgress, InProgress, InProgress, InProgress, Created}));
}

// A long table of card lines is read in parts of its ids at once: an order whose labour lines lie in several parts is
// executed only when those of every part are done.
TEST_F(ProductionOrders, AnOrderIsExecutedOnlyWhenItsLabourLinesInEveryPartOfTheTableAreDone)
{
    const auto executeAll = [](TId order) {
        for (const auto& [line, count] : SelectAll<TId, TQuantity>(
                 "select Id,Count from commisionrequest where CommisionId=%d and Pmr in (1,2,3)", order)) {
            const TId flow = Insert("insert into flow set ActualCount=%d", count);
            Execute("insert into operationout set FlowId=%d,CommisionId=%d,RequestId=%d", flow, order, line);
        }
    };
    const auto addLabourLine = [](TId order, TId id) {
        Execute("insert into commisionrequest set Id=%d,CommisionId=%d,VocabularyId=%d,Pmr=1,Count=2000", id, order,
                AddItem({.Kind = TIndexKind::Operation}));
    };
    const TId done = Order();
    const TId lastLineUndone = Order();
    const TId lastLineShort = Order();
    const TId first = SelectValue("select max(Id) from commisionrequest");
    addLabourLine(done, first + 40'000);
    addLabourLine(lastLineUndone, first + 60'000);
    addLabourLine(lastLineShort, first + 80'000);
    for (const TId order : {done, lastLineUndone, lastLineShort})
        executeAll(order);
    Execute("delete from operationout where RequestId=%d", first + 60'000);
    Execute("update flow join operationout on FlowId=flow.Id set ActualCount=1999 where RequestId=%d", first + 80'000);
    Execute("update commision set Doc=1");

    std::vector<TCommisionStatus> statuses;
    for (const TCommisionItem& order : LoadCommisionList({.Year = 2026}))
        statuses.push_back(order.Status);
    using enum TCommisionStatus;
    EXPECT_EQ(statuses, (std::vector{Executed, InProgress, InProgress}));
}

TEST_F(ProductionOrders, ALineChangesOnlyWhileNothingIsIssuedOrReserved)
{
    const TId sheet = AddItem();
    AddReplacement(Card.SteelLine, sheet, 2'000);
    const TId id = Order(10'000);
    const TId steel = RequestOf(id, Card.Steel);
    const TId screws = RequestOf(id, Card.Screw);

    EXPECT_EQ(RefusalOf(UpdateCommisionRequestCount(steel, 500)), "Zmiana normy nie jest możliwa: ");
    EXPECT_TRUE(Succeeded(UpdateCommisionRequestCount(screws, 0)));
    EXPECT_FALSE(ApplyCommisionReplacement(steel, Card.Screw));
    ASSERT_TRUE(Succeeded(ApplyCommisionReplacement(steel, sheet)));
    EXPECT_EQ(Norms(id).mid(0, 2), QStringList({"25000|1000", "0|0"}));
    EXPECT_EQ(GetReplacementRatio(steel, Card.Steel).ToReplacement(3'000), 1'500);
    ASSERT_TRUE(Succeeded(ApplyCommisionReplacement(steel, Card.Steel)));

    AddReservation({.CommisionId = id, .ExOrderId = 1, .VocabularyId = Card.Steel, .Count = 1});
    EXPECT_FALSE(UpdateCommisionRequestCount(steel, 9'000));
    EXPECT_EQ(RefusalOf(ApplyCommisionReplacement(steel, sheet)), "Ten składnik jest pozyskany lub zarezerwowany");
    IssueSteel(id, 1'000);
    EXPECT_EQ(RefusalOf(ApplyCommisionReplacement(steel, sheet)), "Na tę pozycję były już wydania");
}

TEST_F(ProductionOrders, WhatIsMissingDoesNotDependOnTheNumberOfIssues)
{
    const TId id = Order(10'000);
    IssueSteel(id, 2'000);
    IssueSteel(id, 2'000);

    std::map<TId, TQuantity> missing;
    for (const CommisionShortage& row : LoadCommisionShortages(id))
        missing[row.Item.Id] = row.Missing();
    EXPECT_EQ(missing, decltype(missing)({{Card.Cutting, 3'000}, {Card.Steel, 8'500}, {Card.Screw, 40'000}}));

    const auto steel = *GetCommisionRequestInfo(RequestOf(id, Card.Steel));
    EXPECT_EQ(steel.Need, 8'500);
    EXPECT_EQ(QStringList({steel.PositionText, steel.StepText, steel.OperationCode, steel.OperationName}),
              QStringList({"1", "10", "06-01-01-CIECIE", "Cięcie"}));
    EXPECT_EQ(GetCommisionRequestInfo(RequestOf(id, Card.Screw))->OperationCode, "<poza operacjami>");
    EXPECT_EQ(LoadCommisionOperationLookup(id), LookupList({{5, "5", "Cięcie"}, {10, "10", "Cięcie"}}));
    EXPECT_EQ(LoadCommisionOperationGroups(id).at(2).Short, "06-01-01");
}

TEST_F(ProductionOrders, LookupsFilterByStateSubcontractorAndKind)
{
    const TId own = Order();
    const TId outside = AddCommision({.ProductId = Card.Frame, .Count = 1'000, .AgentId = AddAgent("KOOP")});
    const TId closed = AddCommision({.Kind = TCommType::NonProduction, .CloseDate = 46'100});
    const auto ids = [](const LookupList& lookup) {
        TDatabaseIdArray result;
        for (const LookupItem& item : lookup)
            result.push_back(item.Id);
        return result;
    };

    EXPECT_EQ(LoadCommisionLookup({.Closed = true, .WithAgent = false}),
              LookupList(
                  {{closed, "ZN-2600003-A", "nieprodukcyjne"}, {own, "ZP-2600001-A", "02-01-01-RAMA (Rama stalowa)"}}));
    EXPECT_EQ(ids(LoadCommisionLookup({.WithoutAgent = false})), TDatabaseIdArray{outside});
    EXPECT_EQ(ids(LoadCommisionLookup({.Open = false, .Closed = true})), TDatabaseIdArray{closed});
    EXPECT_EQ(ids(LoadCommisionLookupByProductKind({}, TIndexKind::Product)), TDatabaseIdArray({own, outside}));
    EXPECT_EQ(ids(LoadCommisionLookupByProductKind({}, TIndexKind::SemiProduct)), TDatabaseIdArray());
}

} // namespace

// Each order has one line: of item 7 for an even order, of item 8 for an odd one, 3 needed of which 1 is done, or all
// 3 for every third order. The first order also overdoes item 9 by 1, and two orders that are not asked for need item
// 10. Many orders are read over their stretch in two halves, which must drop the orders not asked for.
TEST_F(ProductionOrders, RequirementsAreSummedByItemForTheOrdersAskedForOnly)
{
    constexpr int Orders = 12'000;
    Execute("insert into commisionrequest (CommisionId,VocabularyId,Count,Done) select seq,if(seq%%2=0,7,8),3000,"
            "if(seq%%3=0,3000,1000) from seq_1_to_%d",
            Orders);
    Execute("insert into commisionrequest (CommisionId,VocabularyId,Count,Done) values (1,9,1000,2000),"
            "(5000,10,1000,0),(11000,10,1000,0)");
    TDatabaseIdArray many;
    for (TId id = Orders; id >= 1; --id) {
        if (id != 5'000 && id != 11'000)
            many.push_back(id);
    }
    // Of the 5998 even orders asked for, 2000 are done; of the 6000 odd ones, 2000.
    EXPECT_EQ(SumOrderRequirements(many),
              (std::map<TId, TQuantity>{{7, 3'998 * 2'000}, {8, 4'000 * 2'000}, {9, -1'000}}));
    EXPECT_EQ(SumOrderRequirements({3, 1, 2, 3}), (std::map<TId, TQuantity>{{7, 2'000}, {8, 2'000}, {9, -1'000}}));
    EXPECT_TRUE(SumOrderRequirements({}).empty());
}
