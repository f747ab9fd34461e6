#include "core/definitions/fixed_texts.h"
#include "data/admin/firm_settings.h"
#include "data/admin/state.h"
#include "data/sales/invoice_sources.h"
#include "data/stocktaking/differences.h"
#include "data/stocktaking/stocktaking.h"
#include "ledger_test.h"
#include "support/invoices.h"

#include <atomic>
#include <csignal>

namespace {

class LedgerFailures : public LedgerTest {
protected:
    // Breaks the registration at each statement, then lets it through.
    static TId PostBreaking(const TDocument& document)
    {
        SCOPED_TRACE(DocInfoTable[document.DocType].Symbol.toStdString());
        ExpectAllOrNothing([&] { return TryPost(document).has_value(); });
        return SelectValue("select max(Id) from document where DocType=%d", document.DocType);
    }

    static void CorrectBreaking(TId documentId, TFlowList added = {})
    {
        SCOPED_TRACE("KOR of document " + std::to_string(documentId));
        added.push_back(Against(documentId, 0, -100));
        const RegisterFunction correct = CorrectionFunctionOf(documentId);
        ExpectAllOrNothing([&] { return correct({.ReferenceId = documentId, .Lines = added}).has_value(); });
    }
};

TEST_F(LedgerFailures, TradeDocumentsAreWrittenWholeOrNotAtAll)
{
    const TId purchase = AddExOrder(Supplier, {{Item, 9'000}});
    const TId order = AddOrder(Receiver, {{Item, 3'000}});
    AddReservation({.OrderId = order, .ExOrderId = purchase, .VocabularyId = Item, .Count = 3'000});

    const TId receipt = PostBreaking({.DocType = PZ,
                                      .StockId = Stock,
                                      .RegDate = GetSystemDate() + 1,
                                      .AgentId = Supplier,
                                      .OrderId = purchase,
                                      .Extention = "1",
                                      .Valut = "EUR",
                                      .Lines = {LineOf(Item, 2'000, 5'000), Ordered(LineOf(Item, 9'000, 10'000))}});
    CorrectBreaking(receipt, {LineOf(Item, 100, 6'000)});
    const TId issue = PostBreaking({.DocType = WZ,
                                    .StockId = Stock,
                                    .AgentId = Receiver,
                                    .OrderId = order,
                                    .Lines = {Ordered(LineOf(Item, 3'000))}});
    Execute("insert into documentinvoice set DocumentId=%d, InvoiceId=%d", issue,
            Insert("insert into invoice set Code=''"));
    CorrectBreaking(issue, {LineOf(Item, 500)});
    CorrectBreaking(
        PostBreaking({.DocType = PZZ, .StockId = Stock, .AgentId = Receiver, .Lines = {Against(issue, 0, 500)}}));
    CorrectBreaking(
        PostBreaking({.DocType = WZZ, .StockId = Stock, .AgentId = Supplier, .Lines = {Against(receipt, 1, 500)}}));
    PostBreaking({.DocType = PK, .StockId = Stock, .Lines = {LineOf(Item, 1'000, 10'000)}});
}

TEST_F(LedgerFailures, ProductionDocumentsAreWrittenWholeOrNotAtAll)
{
    SetStaticValue(TStaticKey::AutomaticReceiptPrices, "1");
    Receive(Stock, Item, 9'000, 10'000);
    const TId commision = AddProductionOrder(Item, 2'000);
    const TId card = AddCardLine(commision, Item, 9'000);

    TDocument document{.DocType = RW, .StockId = Stock, .CommisionId = commision, .UseCostPrice = true};
    document.Lines = {ForCard(card, Item, 3'000, 3'000)};
    const TId issue = PostBreaking(document);
    CorrectBreaking(issue, {ForCard(card, Item, 500, 500)});

    document.DocType = ZW;
    document.Lines = {Against(issue, 0, 500)};
    CorrectBreaking(PostBreaking(document));

    document.DocType = PW;
    document.Lines = {LineOf(Item, 2'000)};
    CorrectBreaking(PostBreaking(document));
}

TEST_F(LedgerFailures, InternalDocumentsAreWrittenWholeOrNotAtAll)
{
    Receive(Stock, Item, 9'000, 10'000);
    const TId worker = AddEmployee("KOW");
    const TFlowList one{LineOf(Item, 1'000)};

    const TId tools = PostBreaking({.DocType = RWN, .StockId = Stock, .EmployerId = worker, .Lines = one});
    PostBreaking({.DocType = ZWN, .StockId = Stock, .EmployerId = worker, .Lines = {Against(tools, 0, 500)}});
    const TId lent = PostBreaking({.DocType = MW, .StockId = Stock, .AgentId = Supplier, .Lines = one});
    CorrectBreaking(lent, one);
    CorrectBreaking(
        PostBreaking({.DocType = MP, .StockId = Stock, .ReferenceId = lent, .Lines = {Against(lent, 0, 500)}}));
    PostBreaking({.DocType = MMMinus, .StockId = Stock, .TargetStockId = OtherStock, .Lines = one});

    OrThrow(MarkRemanentPortionMissing(1));
    OrThrow(InsertRemanentEntry({.StockId = Stock, .VocabularyId = Item, .Count = 1'000, .Price = 20'000}));
    PostBreaking({.DocType = REM, .StockId = Stock, .Lines = LoadRemanentLines(Stock, REM)});
}

TEST_F(LedgerFailures, AWorkstationKilledJustBeforeItsCommitLeavesNothingBehind)
{
    Receive(Stock, Item, 5'000, 10'000);
    const QStringList before = DatabaseFingerprint();

    const auto dieInRegistration = [&] {
        // The test's own connection is shared with the parent process, and must not be closed from here.
        const auto inherited = std::exchange(SqlEngine, NewConnection());
        // The commit is the end of the writes' message, which turns autocommit on again.
        Engine().BeforeStatement = [](const Sql& statement) {
            if (statement.Bytes() == "set autocommit=1")
                std::raise(SIGKILL);
        };
        Issue(Stock, Item, 5'000);
    };
    EXPECT_EXIT(dieInRegistration(), testing::KilledBySignal(SIGKILL), "");

    // Waits until the server has cleared the dead session away.
    OrThrow(LockedWrite(LedgerTables(), []() -> Result<> { return {}; }));
    EXPECT_EQ(DatabaseFingerprint(), before);
    EXPECT_EQ(SelectValue("select Number from document where Id=%d", Issue(Stock, Item, 5'000)), 1);
}

// The server, not the hook, refuses a write: among those whose message commits, after the document's own, or after the
// registration inside an outer write, which then must not have committed it.
TEST_F(LedgerFailures, AWriteThatTheServerRefusesAfterTheFirstLeavesNothingBehind)
{
    const TId received = Receive(Stock, Item, 5'000, 10'000);
    const QStringList before = DatabaseFingerprint();
    const TDocument receipt{
        .DocType = PZ, .StockId = Stock, .AgentId = Supplier, .Lines = {LineOf(Item, 1'000, 10'000)}};

    Execute("create trigger refuse_portion before insert on detail for each row signal sqlstate '45000'"
            " set message_text='odmowa'");
    const auto refused = TryPost(receipt);
    Execute("drop trigger refuse_portion");
    EXPECT_THAT(RefusalOf(refused), HasText("odmowa"));
    EXPECT_EQ(DatabaseFingerprint(), before);

    const auto result = LockedWrite(LedgerTables(), [&]() -> Result<> {
        OrThrow(TryPost(receipt));
        Execute("insert into document set Id=%d", received);
        return {};
    });
    EXPECT_THAT(RefusalOf(result), HasText("Duplicate"));
    EXPECT_EQ(DatabaseFingerprint(), before);
    EXPECT_EQ(SelectValue("select Number from document where Id=%d", Post(receipt)), 2);
}

TEST_F(LedgerFailures, EightWorkstationsShareTheSameGoodsAndNumbers)
{
    SetValuation(TIndexKind::Goods, TValuation::WeightedAverage);
    const TId averaged = AddItem({.Kind = TIndexKind::Goods});
    std::atomic<TQuantity> expected = 0;
    std::atomic<int> documents = 0;
    std::atomic<int> refused = 0;
    std::atomic<int> invoiced = 0;

    // An invoice is made of the newest issue that is still uninvoiced, as another workstation may be doing too.
    const auto invoiceAnIssue = [&] {
        const std::vector<SourceDocument> issues = LoadUninvoicedDocumentList(Receiver);
        if (issues.empty())
            return;
        const auto result = RegisterInvoice(InvoiceFor(Receiver, {issues.back().Id}));
        if (result)
            ++invoiced;
        else
            EXPECT_EQ(result.error(), "Przynajmniej do jednego z dokumentów już wystawiono fakturę");
    };

    OnWorkstations(8, [&](int workstation) {
        for (int round = 0; round < 24; ++round) {
            // More is asked for than comes in, so the workstations compete.
            const int task = (workstation + round) % 4;
            if (task == 3) {
                invoiceAnIssue();
                continue;
            }
            const TDocType kind = std::array{PZ, WZ, MMMinus}[task];
            const TQuantity count = kind == PZ ? 1'000 : 1'300;
            const bool here = (workstation + round / 4) % 2 == 0;
            TFlowList lines{LineOf(Item, count, 10'001 + round), LineOf(averaged, count, 7'777 * workstation)};
            if (workstation % 2 == 0)
                std::ranges::reverse(lines);
            ++documents;
            const auto result = TryPost({.DocType = kind,
                                         .StockId = here ? Stock : OtherStock,
                                         .AgentId = kind == PZ ? Supplier : Receiver,
                                         .TargetStockId = here ? OtherStock : Stock,
                                         .Lines = lines});
            if (!result) {
                EXPECT_EQ(result.error(), StockShortageText);
                ++refused;
            } else if (kind != MMMinus) {
                expected += kind == PZ ? count : -count;
            }
        }
    });

    EXPECT_GT(refused, 0);
    EXPECT_GT(invoiced, 0);
    for (const TId item : {Item, averaged})
        EXPECT_EQ(StockCountOf(Stock, item) + StockCountOf(OtherStock, item), expected);
    EXPECT_EQ(Rows("select DocType from document group by DocType having max(Number)<>count(*)"), Texts{});
    EXPECT_EQ(SelectValue("select count(*) from document where DocType<>%d", MMPlus), documents - refused);
    EXPECT_EQ(SelectValue("select count(*) from invoice"), invoiced);
    EXPECT_EQ(SelectValue("select count(distinct DocumentId) from documentinvoice"), invoiced);
    EXPECT_TRUE(VerifyStateIntegrity());
}

} // namespace
