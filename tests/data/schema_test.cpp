#include "data/schema/schema.h"
#include "support/database.h"

using Schema = DatabaseTest;

TEST_F(Schema, HasEveryTableInTheCodePage)
{
    EXPECT_EQ(Rows("select count(*),engine,table_collation from information_schema.tables"
                   " where table_schema=database() group by 2,3"),
              QStringList{"105|InnoDB|cp1250_polish_ci"});
}

TEST_F(Schema, LetsTwoCashBoxesStartAReportOnOneDay)
{
    const auto startReport = [](TId box) {
        return RaisedBy([&] { Execute("insert into cashboxrpt set CodeId=%d, Number=1, BegDate=5, EndDate=6", box); });
    };
    EXPECT_EQ(startReport(1), "");
    EXPECT_EQ(startReport(2), "");
    EXPECT_THAT(startReport(2), HasText("1062"));
}
