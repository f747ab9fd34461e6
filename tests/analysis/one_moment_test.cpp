#include "analysis/stock/stock_state_queries.h"
#include "support/database.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"

#include <atomic>
#include <thread>

namespace {

// Each story puts another workstation's registration between two parts of one read.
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
// on a connection beside its own and the receipts on its own. The stock that it shows was held: 200 or, had it begun
// after them, 200 again; never the 210 of the issues before and the receipts after.
TEST_F(ReadsOfOneMoment, TheStockStateIsOfOneMomentWhateverWritesMeetItsParts)
{
    Receive(Stock, Item, 200'000, 10'000);
    std::atomic<bool> issuesSent = false;
    std::vector<std::jthread> writes;
    SqlEngine->TwinBeforeStatement = [&](const Sql& statement) {
        issuesSent = issuesSent || statement.Bytes().contains("Q.DocType in (");
    };
    SqlEngine->BeforeStatement = [&](const Sql& statement) {
        if (!statement.Bytes().contains("Q.DocType not in ("))
            return;
        // The issues beside are being read or have been: a write now waits for them or comes after them.
        while (!issuesSent)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        writes.push_back(WriteMeanwhile([&] {
            Issue(Stock, Item, 10'000);
            Receive(Stock, Item, 10'000, 10'000);
        }));
    };
    const std::vector<TStockStateItem> states = LoadStockStates({.StockId = Stock});
    SqlEngine->BeforeStatement = nullptr;
    SqlEngine->TwinBeforeStatement = nullptr;
    writes.clear();
    ASSERT_EQ(states.size(), 1U);
    EXPECT_EQ(states[0].Count, 200'000);
    EXPECT_EQ(StockCountOf(Stock, Item), 200'000);
}
