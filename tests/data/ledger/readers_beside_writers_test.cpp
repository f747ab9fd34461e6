#include "core/sql/engine.h"
#include "core/sql/read_beside.h"
#include "data/production/total_generator.h"
#include "data/sales/invoice_sources.h"
#include "data/schema/backup.h"
#include "ledger_test.h"
#include "support/production.h"

#include <QBuffer>

#include <atomic>
#include <map>
#include <thread>

namespace {

// Half of eight workstations receive and issue steel, the other half read as the sales invoice and the generator of
// orders do, and read the stock beside the ledger's lines at one moment, while a ninth backs the firm up. Neither
// side may see the other as the database being busy, and no read may mix two moments.
class ReadersBesideWriters : public LedgerTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LedgerTest::SetUp());
        Card = AddFrameCard();
        Receive(Stock, Card.Steel, 20'000, 42'000);
        // 25 frames need 31.25 kg of steel.
        AddCommision({.ProductId = Card.Frame, .Count = 25'000});
    }

    // A kilogram in two lines, so that a half-written document would show.
    TDocument Document(TDocType kind) const
    {
        return {.DocType = kind,
                .StockId = Stock,
                .AgentId = kind == PZ ? Supplier : Receiver,
                .Lines = {LineOf(Card.Steel, 600, 41'000), LineOf(Card.Steel, 400, 43'000)}};
    }

    FrameCard Card;
};

TEST_F(ReadersBesideWriters, NeitherRefusesTheOtherNorReadsAHalfWrittenDocument)
{
    constexpr int Writers = 4;
    constexpr int Rounds = 25;
    std::atomic<int> writersLeft = Writers;
    std::atomic<int> busy = 0;
    std::atomic<int> invoiceReads = 0;
    std::atomic<int> generatorReads = 0;
    std::atomic<int> stockReads = 0;
    std::atomic<int> backups = 0;

    // Each writer issues only what it has received, so stock never runs short.
    const auto write = [&] {
        for (int round = 0; round < Rounds; ++round) {
            for (const TDocType kind : {PZ, WZ}) {
                const Result<RegisteredDocument> result = TryPost(Document(kind));
                busy += !result && result.error() == DatabaseBusyText;
                EXPECT_TRUE(result.has_value()) << result.error().toStdString();
            }
        }
        --writersLeft;
    };
    // Every issue that a read finds is whole: its two lines and its number.
    const auto readAsTheInvoice = [&] {
        const TDatabaseIdArray issues =
            SelectAll<TId>("select Id from document where DocType=%d order by Id desc limit 3", WZ);
        std::map<TId, TQuantity> kept;
        for (const SourceLine& line : LoadOrderFlowList({.DocumentIds = issues, .BuyerId = Receiver})) {
            EXPECT_FALSE(line.DocumentNumber.isEmpty());
            kept[line.DocumentId] += line.Count;
        }
        EXPECT_EQ(kept.size(), issues.size());
        for (const auto& [issue, count] : kept)
            EXPECT_EQ(count, 1'000) << "issue " << issue;
        ++invoiceReads;
    };
    // The order needs what is not in stock, and the stock holds the first 20 kg and a whole kilogram for each writer
    // between its receipt and its issue.
    const auto readAsTheGenerator = [&] {
        GeneratorObjects objects = LoadGeneratorObjects({});
        for (TDestRecord& line : objects.Lines)
            line.Selected = objects.Objects[line.Object].Kind == TGeneratorObjectKind::Commision;
        const GeneratorNeeds needs = OrThrow(ComputeGeneratorNeeds(objects, {}, {}));
        TQuantity steel = 0;
        for (const TWorkData& proposal : needs.Proposals)
            steel += proposal.ItemId == Card.Steel ? proposal.OrderCount : 0;
        const TQuantity inStock = 31'250 - steel;
        EXPECT_TRUE(inStock >= 20'000 && inStock <= 20'000 + Writers * 1'000 && inStock % 1'000 == 0) << inStock;
        ++generatorReads;
    };

    // The warehouse's stock, read on this connection, is what its lines, read on another, have brought and taken.
    const auto readTheStockBesideItsLines = [&] {
        const auto [stock, lines] = ReadAtOneMoment([&] {
            auto lines = ReadBeside([&] {
                return SelectValue("select sum(if(D.DocType=%d,F.Count,-F.Count)) from document D"
                                   " join flow F on F.DocumentId=D.Id where D.StockId=%d and F.VocabularyId=%d",
                                   PZ, Stock, Card.Steel);
            });
            const qint64 stock = StockCountOf(Stock, Card.Steel);
            return std::pair(stock, lines.get());
        });
        EXPECT_EQ(stock, lines);
        ++stockReads;
    };
    // Readers and writers never make a backup refuse.
    const auto backUp = [&] {
        while (writersLeft > 0) {
            QBuffer backup;
            backup.open(QIODevice::WriteOnly);
            try {
                WriteBackup(backup);
                ++backups;
            } catch (const Error& error) {
                ++busy;
                ADD_FAILURE() << "backup: " << error.what();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    };

    OnWorkstations(2 * Writers + 1, [&](int workstation) {
        if (workstation < Writers)
            return write();
        if (workstation == 2 * Writers)
            return backUp();
        while (writersLeft > 0) {
            try {
                const int kind = workstation % 3;
                kind == 0 ? readAsTheInvoice() : kind == 1 ? readAsTheGenerator() : readTheStockBesideItsLines();
            } catch (const EBusy& error) {
                ++busy;
                ADD_FAILURE() << error.what();
            } catch (const EQuery& error) {
                busy += error.Number == 1213 || error.Number == 1205;
                if (busy == 1)
                    ADD_FAILURE() << ErrorText(error).toStdString();
            }
        }
    });

    EXPECT_EQ(busy, 0);
    EXPECT_GT(invoiceReads, 0);
    EXPECT_GT(generatorReads, 0);
    EXPECT_GT(stockReads, 0);
    EXPECT_GT(backups, 0);
    EXPECT_EQ(StockCountOf(Stock, Card.Steel), 20'000);
}

} // namespace
