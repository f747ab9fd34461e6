#include "ledger_test.h"
#include "support/locked_tables.h"

#include <gtest/gtest-spi.h>

namespace {

TEST(LockedTables, AreReadFromWhereTheStatementNamesThem)
{
    struct Case {
        const char* Statement;
        QStringList Tables;
    };
    const Case cases[] = {
        {"select straight_join D.Id,A.WordType from vocabulary4 D join vocabulary3 C on C.Id=D.ParentId "
         "join vocabulary1 A on A.Id=C.ParentId where D.Id in (1)",
         {"vocabulary4 D", "vocabulary3 C", "vocabulary1 A"}},
        {"select content.Id from content force index (StockId) left join detail on ContentId=content.Id "
         "where StockId in (1)",
         {"content", "detail"}},
        {"insert into flow (Id,Count) values (1,2),(3,4) on duplicate key update Count=values(Count)", {"flow"}},
        {"update vocabulary4 D set Price= case Id when 1 then 2 end where Id in (1)", {"vocabulary4 D"}},
        {"delete d from detail d join content c on c.Id=d.ContentId", {"detail d", "content c"}},
        {"select Id from flow F, document as Q where F.DocumentId=Q.Id and Info='from agent'",
         {"flow F", "document Q"}},
        {"select exists(select 1 from stock where Id=1),(select ifnull(max(Id),0)+1 from `document`)",
         {"stock", "document"}},
        {"select x.Id from (select Id from edge) x join part on part.Id=x.Id for update", {"edge", "part"}},
        {"with m as (select * from flow) select * from m join information_schema.tables", {"flow"}},
        {"begin not atomic select 1 from state; select Id from agent where Id=2; end", {"state", "agent"}},
        {"replace into documentagent set DocumentId=1, AgentId=2", {"documentagent"}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(TablesNamedIn(each.Statement), each.Tables) << each.Statement;

    EXPECT_EQ(TablesNotLocked("select 1 from vocabulary4 D join unit on unit.Id=D.UnitId join unit U on U.Id=1",
                              "vocabulary4 D write,unit U write"),
              QStringList{"unit"});
}

class LockedTablesTest : public LedgerTest {};

// The server refuses such a statement as well, but only on the path that reaches it; the watch names the table.
TEST_F(LockedTablesTest, AStatementOnATableTheLockLeavesOutFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        EXPECT_FALSE(LockedWrite("document write", [] { return Result<bool>(Exists("select 1 from stock")); })),
        "does not hold stock");
}

} // namespace
