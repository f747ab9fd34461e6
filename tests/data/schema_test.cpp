#include "core/dates.h"
#include "data/admin/state.h"
#include "data/schema/seed.h"
#include "data/schema/upgrade.h"
#include "support/database.h"

#include <QScopeGuard>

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

// A new database over an old one: the old tables go one by one, the version's first, and the bar moves for each.
TEST_F(Schema, IsCreatedAnewWithTheBarMovingWhileTheOldTablesGo)
{
    using Step = std::pair<qint64, qint64>;
    Step shown;
    std::vector<QByteArray> dropped;
    std::vector<qint64> stepsAtDrops;
    std::optional<Step> atFirstCreate;
    const std::function<void(const Sql&)> before = Engine().BeforeStatement;
    Engine().BeforeStatement = [&](const Sql& statement) {
        if (before)
            before(statement);
        if (statement.Bytes().startsWith("drop table")) {
            dropped.push_back(statement.Bytes());
            stepsAtDrops.push_back(shown.first);
        }
        if (statement.Bytes().startsWith("create table") && !atFirstCreate)
            atFirstCreate = shown;
    };
    const auto restore = qScopeGuard([&] { Engine().BeforeStatement = before; });
    CreateDatabase("Szef", "tajne1", [&](qint64 done, qint64 total) { shown = {done, total}; });

    // 106 tables go and 106 are made, a step each; the bar moves after every tenth table that goes.
    ASSERT_FALSE(dropped.empty());
    EXPECT_TRUE(dropped.front().startsWith("drop table if exists state,")) << dropped.front().constData();
    EXPECT_EQ(stepsAtDrops, (std::vector<qint64>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(atFirstCreate, Step(106, 212));
    EXPECT_EQ(shown, Step(212, 212));
    EXPECT_EQ(ReadDatabaseVersion(), ProgramVersion);
}

TEST_F(Schema, CountsAsEmptyOnceItsOldTablesBeginToGo)
{
    for (const int number : {3, 60}) {
        const FailingStatement failure(number);
        EXPECT_NE(RaisedBy([] { CreateDatabase("Szef", "tajne1"); }), "") << number;
        EXPECT_EQ(ReadDatabaseVersion(), std::nullopt) << number;
        CreateDatabase("Szef", "tajne1");
    }
}

// An upgrade that failed leaves the step it came to; a database created anew over it has nothing to resume, so a
// backup of that version restored into it later is upgraded from its first step.
TEST_F(Schema, IsCreatedAnewWithoutTheRecordOfAnUnfinishedUpgrade)
{
    Execute("create table upgradeprogress (Version bigint primary key, NextStep int not null) engine=InnoDB");
    Execute("insert into upgradeprogress set Version=197636, NextStep=197");
    CreateDatabase("Szef", "tajne1");
    EXPECT_EQ(SelectValue("select count(*) from information_schema.tables where table_schema=database() and "
                          "table_name='upgradeprogress'"),
              0);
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
