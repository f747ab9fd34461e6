#include "core/item_code.h"
#include "support/database.h"

#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

enum class Colour : quint8 { Red, Green };

class SqlTest : public EmptyDatabaseTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EmptyDatabaseTest::SetUp());
        Execute("create table note (Id int auto_increment primary key, Text varchar(40)) charset=cp1250");
    }

    static Result<TId> AddNote(const QString& text)
    {
        return LockedWrite("note write",
                           [&]() -> Result<TId> { return Insert("insert into note set Text='%s'", text); });
    }

    static Sql KillStatement() { return Sql("kill %d", SelectValue("select connection_id()")); }
};

} // namespace

TEST(Statement, FillsEveryKindOfPlaceholder)
{
    EXPECT_EQ(Sql("%d %d %d 100%%", qint64{1} << 62, true, Colour::Green).Bytes(), "4611686018427387904 1 1 100%");
    EXPECT_EQ(Sql("%.11d %.3d", 42, -7).Bytes(), "00000000042 -007");
    EXPECT_EQ(Sql("%d %d %0:d %d", 1, 2).Bytes(), "1 2 1 2");
    EXPECT_EQ(Sql("'%s' like '%s%%'", QString("O'Neil\\x"), "ł").Bytes(), "'O\\'Neil\\\\x' like '\xB3%'");
    EXPECT_EQ(Sql("in (%s)%s", std::set{3, 1}, Where({Sql("a or b"), {}, Sql("c='Ł'")})).Bytes(),
              "in (1,3) where (a or b) and (c='\xA3')");
}

TEST_F(SqlTest, HostileTextsComeBackUnchanged)
{
    for (const QString& text :
         {QString("O'Neil\\x"), QString("\\"), QString("'; drop table note; -- "), QString("%s %d %% \"q\""),
          QString("Zażółć gęślą jaźń €„”"), QString("a\r\n\tb\x01"), QString("a") + QChar(0) + "b"}) {
        EXPECT_EQ(SelectValue<QString>("select Text from note where Id=%d", OrThrow(AddNote(text))), text);
    }
}

TEST_F(SqlTest, RefusesWhatItWouldHaveToChange)
{
    EXPECT_THAT(RefusalOf(AddNote("Привет")), HasText("Znaku \"П\" nie można zapisać"));
    EXPECT_THAT(RefusalOf(AddNote(QString(41, 'x'))), HasText("Błąd wewnętrzny 1406: "));
    EXPECT_THAT(RaisedBy([] { Execute("select 1; drop table note"); }), HasText("1064"));
    EXPECT_THAT(Rows("select * from note"), IsEmpty());
}

TEST_F(SqlTest, AnEmptyIdListMatchesNothing)
{
    OrThrow(AddNote("a"));
    EXPECT_FALSE(Exists("select Id from note where Id in (%s)", TDatabaseIdArray{}));
    EXPECT_TRUE(Exists("select Id from note where Id not in (%s)", TDatabaseIdArray{}));
}

TEST_F(SqlTest, ReadsRowsIntoStructsAndTuples)
{
    struct Line {
        TId Id = 0;
        ItemCode Code;
        bool Enabled = false;
        Colour Paint = Colour::Red;
        TMoney Sum = 5;
        std::vector<int> FilledLater;
    };
    const Line line = SelectValue<Line>("select 7,'01','02','03','Śr',1,1,null");
    EXPECT_EQ(std::tuple(line.Id, line.Code.D, line.Enabled, line.Paint, line.Sum),
              std::tuple(7, "Śr", true, Colour::Green, 0));

    const auto rows = SelectAll<TId, LookupItem, TMoney>("select 1,2,'a',null,0.5*24");
    EXPECT_THAT(rows, ElementsAre(std::tuple(1, LookupItem{2, "a", ""}, 12)));
    EXPECT_FALSE(SelectOne<TId>("select Id from note"));
    EXPECT_THROW(SelectValue("select 1,2"), EQueryResult);
    EXPECT_THROW(SelectValue("select 1.5"), Error);
    EXPECT_THROW(SelectValue("delete from note"), EQueryResult);
}

TEST_F(SqlTest, ABrokenReadRaisesInsteadOfEndingEarly)
{
    EXPECT_THROW(SelectAll<TId>("select if(seq<3,seq,(select 1 union select seq)) from seq_1_to_5"), EQueryResult);
    EXPECT_EQ(SelectValue("select 1"), 1);
}

TEST_F(SqlTest, AWriteThatFailsAtAnyStatementChangesNothing)
{
    ExpectAllOrNothing([] {
        return LockedWrite("note write", [] { return AddNote("a").and_then([](TId) { return AddNote("b"); }); })
            .has_value();
    });
    EXPECT_THAT(Rows("select Text from note order by Id"), ElementsAre("a", "b"));
}

TEST_F(SqlTest, ARefusalRollsBackEvenWhenTheOuterWriteIgnoresIt)
{
    const auto result = LockedWrite("note write", []() -> Result<> {
        OrThrow(AddNote("a"));
        LockedWrite("note write", []() -> Result<> { return Refuse("Nie"); });
        return {};
    });
    EXPECT_EQ(RefusalOf(result), "Nie");
    EXPECT_THAT(Rows("select * from note"), IsEmpty());
}

TEST_F(SqlTest, ReconnectsOnlyOutsideALock)
{
    const auto other = NewConnection();
    other->Execute(KillStatement());
    EXPECT_TRUE(Succeeded(AddNote("kept")));

    const auto result = LockedWrite("note write", [&]() -> Result<TId> {
        OrThrow(AddNote("lost"));
        other->Execute(KillStatement());
        RaisedBy([] { Rows("select * from note"); });
        return Insert("insert into note set Text='unlocked'");
    });
    EXPECT_THAT(RefusalOf(result), HasText("Błąd wewnętrzny "));
    EXPECT_THAT(Rows("select Text from note"), ElementsAre("kept"));
}

TEST_F(SqlTest, ReportsWhyItCannotConnect)
{
    TMySqlEngine engine;
    EXPECT_THROW(engine.Execute(Sql("do 1")), EQuery);
    EXPECT_THAT(RefusalOf(engine.Connect({.Host = "localhost", .User = "root", .Password = "złe"})), HasText("1045: "));
    ASSERT_TRUE(Succeeded(engine.Connect(ServerAccount())));
    EXPECT_THROW(engine.SelectDatabase("missing"), ESelectDatabase);

    qputenv("VARNEL_CLIENT_LIBRARY", "no-such-library");
    EXPECT_EQ(RaisedBy([] { TMySqlEngine{}; }), "Brak biblioteki \"LibMySQL.dll\".");
    qunsetenv("VARNEL_CLIENT_LIBRARY");
}
