#include "analysis/finance/settlement_queries.h"
#include "analysis/stock/document_turnover_queries.h"
#include "analysis/stock/journal_queries.h"
#include "analysis/stock/stock_state_queries.h"
#include "data/dictionaries/currencies.h"
#include "data/finance/purchase_invoices.h"
#include "support/database.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/purchase_register.h"

namespace {

// Each story puts another workstation's registration or deletion between two parts of one read.
class ReadsOfOneMoment : public DatabaseTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DatabaseTest::SetUp());
        Stock = StockOf(TStockType::SUR);
        Item = AddItem();
    }

    TId Stock = 0;
    TId Item = 0;
};

} // namespace

// An item holds 200; another workstation issues 10 of it and then receives 10 while the stock state reads the issues
// on a connection beside its own and the receipts on its own. The stock that it shows was held: 200, never the 210 of
// the issues before and the receipts after.
TEST_F(ReadsOfOneMoment, TheStockStateIsOfOneMomentWhateverWritesMeetItsParts)
{
    Receive(Stock, Item, 200'000, 10'000);
    WriteBefore("Q.DocType not in (", [&] {
        Issue(Stock, Item, 10'000);
        Receive(Stock, Item, 10'000, 10'000);
    });
    const std::vector<TStockStateItem> states = LoadStockStates({.StockId = Stock});
    EndWrites();
    ASSERT_EQ(states.size(), 1U);
    EXPECT_EQ(states[0].Count, 200'000);
    EXPECT_EQ(StockCountOf(Stock, Item), 200'000);
}

// The document turnover sums the lines and then looks up their items: an item renamed between the two is named as
// it was when its lines were summed.
TEST_F(ReadsOfOneMoment, TheDocumentTurnoverNamesItsItemsAsTheyWereWhenTheirLinesWereSummed)
{
    Receive(Stock, Item, 10'000, 10'000);
    const QString name = SelectValue<QString>("select Name from vocabulary4 where Id=%d", Item);
    WriteBefore("D.Name,U.Code,A.WordType from", [&] {
        OrThrow(LockedWrite("vocabulary4 write", [&]() -> Result<> {
            Execute("update vocabulary4 set Name='Nowa nazwa' where Id=%d", Item);
            return {};
        }));
    });
    const std::vector<TurnoverRow> rows = LoadDocumentTurnover({.StockId = Stock});
    EndWrites();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].Item.Name, name);
    EXPECT_EQ(LoadDocumentTurnover({.StockId = Stock})[0].Item.Name, "Nowa nazwa");
}

// The journals pick their documents' texts beside the sums or lines: a receipt registered after the texts were read
// and before the sums or lines is not in the journal, rather than listed without "Treść dokumentu".
TEST_F(ReadsOfOneMoment, AJournalListsEachDocumentWithItsTextOrNotAtAll)
{
    Receive(Stock, Item, 10'000, 10'000);
    const JournalFilter whole{.StockId = Stock};
    const struct {
        const char* Journal;
        QByteArray Marker; // of the read that comes after the texts
        std::function<std::vector<JournalDocument>()> Read;
    } journals[] = {
        {"documents", "join flow F on F.DocumentId=D.Id", [&] { return LoadJournalDocuments(whole); }},
        {"lines", "join flow F on F.DocumentId=Q.Id",
         [&] {
             std::vector<JournalDocument> documents;
             for (const JournalLine& line : LoadMaterialLines(whole, KindsOfJournal(TDocType::PZ, true)))
                 documents.push_back(line.Document);
             return documents;
         }},
    };
    for (const auto& journal : journals) {
        SCOPED_TRACE(journal.Journal);
        const std::vector<JournalDocument> before = journal.Read();
        WriteBefore(journal.Marker, [&] { Receive(Stock, Item, 10'000, 10'000); });
        const std::vector<JournalDocument> read = journal.Read();
        EndWrites();
        for (const JournalDocument& document : read)
            EXPECT_FALSE(document.Info.isEmpty()) << document.Number.toStdString();
        ASSERT_EQ(read.size(), before.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].Id, before[i].Id);
            EXPECT_EQ(read[i].Info, before[i].Info);
        }
        EXPECT_EQ(journal.Read().size(), before.size() + 1);
    }
}

// A purchase invoice of 123,00 deleted after the settlements read the invoices and before their states is listed
// with its value and what is left of it, as it was when the read began, never as settled with 0 and 0 left.
TEST_F(ReadsOfOneMoment, TheSettlementsListAnInvoiceWithItsStateOrNotAtAll)
{
    const TId supplier = AddAgent({.Supplier = true, .Code = "STAL", .Name = "Stalmet"});
    const TId purchase = AddPurchaseInvoice({.AgentId = supplier, .Code = "F/1/26", .Lines = {{.Net = 1'000'000}}});
    Execute("update exinvoice set ValutId=%d, Brutto=1230000, PayPart=0 where Id=%d", GetBaseValutId(), purchase);
    const SettlementFilter filter{.Which = TSettledInvoice::Purchase, .AgentId = supplier, .ValutId = GetBaseValutId()};
    WriteBefore("from exinvoice E left join paymentcontent", [&] { OrThrow(DeleteInvoiceEx(purchase)); });
    const std::vector<TPaymentsRecord> read = LoadSettlements(filter);
    EndWrites();
    ASSERT_EQ(read.size(), 1U);
    EXPECT_EQ(read[0].Id, purchase);
    EXPECT_EQ(read[0].Value, 1'230'000);
    EXPECT_EQ(read[0].Remainder, 1'230'000);
    EXPECT_TRUE(LoadSettlements(filter).empty());
}
