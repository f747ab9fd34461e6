// Every workstation waits for a registration, so its work must grow neither with its lines nor with the history.
#include "ledger_test.h"

namespace {

using LedgerLoad = LedgerTest;

TEST_F(LedgerLoad, TheNumberOfStatementsDoesNotGrowWithTheLines)
{
    const auto statementsFor = [&](int itemCount) {
        std::vector<TestOrderLine> ordered;
        TFlowList received;
        TFlowList issued;
        for (int i = 0; i < itemCount; ++i) {
            const TId item = AddItem();
            ordered.push_back({item, 15'000});
            received.insert(received.end(), {LineOf(item, 10'000, 10'000), LineOf(item, 10'000, 20'000)});
            issued.push_back(Ordered(LineOf(item, 15'000)));
        }
        const TId order = AddOrder(Receiver, ordered);
        const TDocument receipt{.DocType = PZ, .StockId = Stock, .AgentId = Supplier, .Lines = received};
        const TDocument issue{.DocType = WZ, .StockId = Stock, .AgentId = Receiver, .OrderId = order, .Lines = issued};
        return std::array{CountStatements([&] { Post(receipt); }), CountStatements([&] { Post(issue); })};
    };

    const auto few = statementsFor(20);
    EXPECT_EQ(statementsFor(200), few);
    EXPECT_THAT(few, testing::Each(testing::Le(40)));
}

TEST_F(LedgerLoad, NoRegistrationReadsTheHistory)
{
    constexpr int History = 5'000;
    SetValuation(TIndexKind::RawMaterial, TValuation::WeightedAverage);
    for (const Sql& rows : {
             Sql("document (Id,DocType,StockId) select seq,%d,%d", BO, Stock),
             Sql("flow (Id,DocumentId,VocabularyId) select seq,seq,%d", Item),
             Sql("detail (Id,Kind) select seq,2"),
             Sql("documentagent (DocumentId,AgentId) select seq,%d", Supplier),
             Sql("documentorder (DocumentId,OrderId) select seq,seq+10"),
             Sql("documentinvoice (DocumentId,InvoiceId) select seq,seq"),
             Sql("invoice (Id,Code) select seq,''"),
             Sql("invoicecontent (InvoiceId) select seq"),
             Sql("ordercontent (FlowId) select seq"),
             Sql("exordercontent (FlowId) select seq"),
             Sql("commisioncontent (FlowId) select seq"),
         })
        Execute("insert into %s from seq_1_to_%d", rows, History);
    const TId purchase = AddExOrder(Supplier, {{Item, 9'000}});
    const TId order = AddOrder(Receiver, {{Item, 3'000}});
    const auto rowsRead = [] {
        qint64 sum = 0;
        for (const auto& [name, count] : SelectAll<QString, qint64>("show session status like 'Handler_read%%'"))
            sum += count;
        return sum;
    };

    const qint64 before = rowsRead();
    const TFlowList lines{Ordered(LineOf(Item, 3'000, 10'000))};
    const TId receipt =
        Post({.DocType = PZ, .StockId = Stock, .AgentId = Supplier, .OrderId = purchase, .Lines = lines});
    const TId issue = Post({.DocType = WZ, .StockId = Stock, .AgentId = Receiver, .OrderId = order, .Lines = lines});
    Execute("insert into documentinvoice set DocumentId=%d, InvoiceId=%d", issue, History);
    Correct(issue, {Against(issue, 0, -1'000)});
    Correct(receipt, {Against(receipt, 0, -1'000)});
    EXPECT_LT(rowsRead() - before, History);
}

} // namespace
