#include "core/dates.h"
#include "core/definitions/kinds.h"
#include "core/sql/sql.h"
#include "data/finance/book_entries.h"
#include "data/finance/book_events.h"
#include "support/database.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class BookEntries : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        OrThrow(InsertBookEvent({.Code = "SPR", .Kind = TBookEventKind::Revenue, .Info = "Sprzedaż"}));
    }

    static TId Sale(TQuantity count, TMoney price)
    {
        const TId id = Insert(Sql("insert into invoice set InvoiceType=%d, Number=1, Code='', RegDate=%d, DocDate=%1:d,"
                                  " VatDate=%1:d, PayDate=%1:d, AgentId=1, PayAgentId=1",
                                  TInvoiceType::FV, ToDay(2025, 3, 5)));
        Execute("insert into invoicecontent set InvoiceId=%d, VocabularyId=1, Count=%d, Price=%d", id, count, price);
        return id;
    }

    static void Book(TId invoiceId)
    {
        OrThrow(LockedWrite(
            "bookcontent write, bookevent write, invoice write, invoicecontent write, state write, vat write",
            [&]() -> Result<> {
                SetInvoiceBookEntry(
                    {.InvoiceId = invoiceId, .AgentId = 1, .DocDate = ToDay(2025, 3, 5), .Code = "FV/00001/2025"});
                return {};
            }));
    }
};

} // namespace

// A part of the revenue moved to column 8 stays there when the invoice changes, so the entry never counts twice.
TEST_F(BookEntries, ASalesEntryKeepsItsSplitAndRoundsReturnsAwayFromZero)
{
    const TId invoice = Sale(2'000, 500'000);
    Book(invoice);
    BookEntry entry = *LoadBookEntry(SelectValue("select Id from bookcontent"));
    EXPECT_EQ(entry.Amounts.P7, 1'000'000);
    entry.Amounts = {.P7 = 800'000, .P8 = 200'000};
    OrThrow(UpdateBookEntry(entry));

    Execute("update invoicecontent set Count=3000 where InvoiceId=%d", invoice);
    Book(invoice);
    EXPECT_THAT(Rows("select P7,P8 from bookcontent"), ElementsAre("1300000|200000"));

    // A returned piece at 25,025 is -25,03, as on the correction itself.
    Book(Sale(-1'000, 250'250));
    EXPECT_THAT(Rows("select P7 from bookcontent order by Id"), ElementsAre("1300000", "-250300"));
}
