#include "core/dates.h"
#include "data/admin/state.h"
#include "data/schema/seed.h"
#include "data/schema/upgrade.h"
#include "support/database.h"

using Schema = DatabaseTest;

TEST_F(Schema, HasEveryTableInTheCodePage)
{
    EXPECT_EQ(Rows("select count(*),engine,table_collation from information_schema.tables"
                   " where table_schema=database() group by 2,3"),
              QStringList{"106|InnoDB|cp1250_polish_ci"});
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

using NewDatabase = EmptyDatabaseTest;

TEST_F(NewDatabase, StartsWithAnAdministratorAndTheDictionaries)
{
    SetClock(QDateTime({2026, 3, 10}, {8, 0}));
    CreateDatabase("Szef", "tajne1");
    EXPECT_EQ(Rows("select Id,Name,Passwd,Info,Rights,MsgNeed,Enabled from user"),
              QStringList{"1|Szef|*755D17A4EBA39BED56205F913355ACDB6B4F2DD4|Administrator Systemu|0|1|1"});
    EXPECT_EQ(Rows("select (select count(*) from stock where StockType=Id-1),(select count(*) from unit),"
                   "(select count(*) from vat where Enabled),(select count(*) from tagcards)"),
              QStringList{"13|14|6|2"});
    EXPECT_EQ(Rows("select P.Id,P.Name,V.Code from pricelist P,valut V where V.Id=P.ValutId and V.Base order by 1"),
              (QStringList{"0|Detaliczny|PLN", "1|Hurtowy|PLN"}));
    EXPECT_EQ(Rows("select Value from state where Id=3 order by Sub").join(""), "000000034");
    EXPECT_EQ(GetSystemDate(), ToDay(2025, 12, 31));
    EXPECT_EQ(ReadDatabaseVersion(), 197638);
}

TEST_F(NewDatabase, CountsAsEmptyUntilItIsComplete)
{
    EXPECT_EQ(ReadDatabaseVersion(), std::nullopt);
    const int statements = CountStatements([] { CreateDatabase("Szef", "tajne1"); });
    for (const int number : {50, 100, 110, statements}) {
        const FailingStatement failure(number);
        EXPECT_NE(RaisedBy([] { CreateDatabase("Szef", "tajne1"); }), "") << number;
        EXPECT_EQ(ReadDatabaseVersion(), std::nullopt) << number;
    }
}
