#include "core/item_code.h"
#include "core/sql/engine.h"
#include "core/sql/id_stretch.h"
#include "core/sql/one_moment.h"
#include "core/sql/read_beside.h"
#include "support/database.h"

#include <QScopeGuard>

#include <atomic>
#include <mutex>
#include <random>
#include <set>
#include <thread>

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
    EXPECT_EQ(Sql("%d,%0:d,%0:d", qint64{1} << 62).Bytes(),
              "4611686018427387904,4611686018427387904,4611686018427387904");
    EXPECT_EQ(Sql("'ż %dą' %.2d %s", 5, -123, std::vector<qint64>{-1, 20}).Bytes(), "'\xBF 5\xB9' -123 -1,20");
    EXPECT_EQ(Sql("'%s' like '%s%%'", QString("O'Neil\\x"), "ł").Bytes(), "'O\\'Neil\\\\x' like '\xB3%'");
    EXPECT_EQ(Sql("in (%s)%s", std::set{3, 1}, Where({Sql("a or b"), {}, Sql("c='Ł'")})).Bytes(),
              "in (1,3) where (a or b) and (c='\xA3')");
}

// Short lists are sorted; many ids close together are put in order through their stretch, scattered ones sorted.
TEST(IdStretch, DistinctIdsAreSortedAndEachOnce)
{
    EXPECT_THAT(DistinctIds({}), IsEmpty());
    EXPECT_THAT(DistinctIds({5, 3, 5, 1, 3}), ElementsAre(1, 3, 5));
    EXPECT_THAT(DistinctIds({1, 1, 2, 7}), ElementsAre(1, 2, 7));
    std::mt19937 random(43);
    for (const TId spread : {3'000, 100'000'000}) {
        TDatabaseIdArray ids;
        for (int i = 0; i < 5'000; ++i)
            ids.push_back(1'000 + TId(random() % spread));
        std::set<TId> expected(ids.begin(), ids.end());
        EXPECT_EQ(DistinctIds(ids), TDatabaseIdArray(expected.begin(), expected.end())) << spread;
    }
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

TEST_F(SqlTest, BinaryReadsGiveWhatTextReadsGive)
{
    using Row = std::tuple<TId, qint64, TMoney, bool, QString, QString>;
    const Sql select(
        "select seq, if(seq=2,null,-9000000000000000000+cast(seq as signed)), if(seq=1,12.000,0.5*24), seq=3,"
        " if(seq=1,null,'Źdźbło'), repeat(if(seq=2,'ą','b'),seq*200) from seq_1_to_3");
    const std::vector<Row> rows = SelectAllBinary<TId, qint64, TMoney, bool, QString, QString>(select);
    EXPECT_EQ(rows, (SelectAll<TId, qint64, TMoney, bool, QString, QString>(select)));
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[1], Row(2, 0, 12, false, "Źdźbło", QString(400, u'ą')));
    EXPECT_EQ(std::get<5>(rows[2]), QString(600, u'b'));

    // Unsigned columns arrive as numbers where they fit 64 bits with a sign, and as texts where they may not.
    Execute("create temporary table wide (a tinyint unsigned, b int unsigned, c bigint unsigned)");
    Execute("insert into wide values (255,4294967295,18446744073709551615),(null,7,null)");
    const Sql unsignedSelect("select a,b,c from wide order by b desc");
    using Unsigned = std::tuple<qint64, qint64, QString>;
    EXPECT_EQ((SelectAllBinary<qint64, qint64, QString>(unsignedSelect)),
              (std::vector<Unsigned>{{255, 4294967295, "18446744073709551615"}, {0, 7, ""}}));
    EXPECT_EQ((SelectAllBinary<qint64, qint64, QString>(unsignedSelect)),
              (SelectAll<qint64, qint64, QString>(unsignedSelect)));
    EXPECT_THROW((SelectAllBinary<qint64, qint64, qint64>(unsignedSelect)), Error);

    EXPECT_THROW(SelectAllBinary<TId>("select 1.5"), Error);
    EXPECT_THROW(SelectAllBinary<TId>("select Id from no_such_table"), EQuery);
    EXPECT_THROW(SelectAllBinary<TId>("delete from note"), EQueryResult);
    EXPECT_THROW(SelectAllBinary<TId>("select if(seq<3,seq,(select 1 union select seq)) from seq_1_to_5"),
                 EQueryResult);
    EXPECT_EQ(SelectValue("select 1"), 1);

    // Rows left unread are read off when the query ends, and a lost connection is replaced outside a lock.
    {
        TMySqlQuery query = Engine().OpenBinaryQuery(Sql("select seq from seq_1_to_100000"));
        ASSERT_TRUE(query.Next());
        EXPECT_EQ(query.Integer(0), 1);
        EXPECT_EQ(query.Field(0), "1");
    }
    NewConnection()->Execute(KillStatement());
    EXPECT_EQ(SelectAllBinary<TId>("select count(*) from seq_1_to_100000"), std::vector<TId>{100000});
}

// A read beside this connection's at one moment runs on a connection of its own to the same database, and raises
// what it meets where it is asked; outside a read of one moment, and inside a locked write, which another connection
// would wait for, it runs in place.
TEST_F(SqlTest, AReadBesideRunsOnAConnectionOfItsOwnAtOneMoment)
{
    OrThrow(AddNote("a"));
    const qint64 own = SelectValue("select connection_id()");
    const auto read = [] {
        return std::pair(SelectValue("select connection_id()"), SelectValue<QString>("select Text from note"));
    };
    const auto [connection, text] = ReadAtOneMoment([&] {
        auto beside = ReadBeside(read);
        EXPECT_EQ(SelectValue<QString>("select Text from note"), "a");
        return beside.get();
    });
    EXPECT_NE(connection, own);
    EXPECT_EQ(text, "a");
    EXPECT_THROW(
        ReadAtOneMoment([] { return ReadBeside([] { return SelectValue("select Id from no_such_table"); }).get(); }),
        EQuery);
    EXPECT_EQ(ReadBeside(read).get().first, own);

    const auto inLock = LockedWrite("note write", [&]() -> Result<qint64> { return ReadBeside(read).get().first; });
    EXPECT_EQ(OrThrow(inLock), own);

    // Where the server refuses a second connection to the database, which is gone here, the read runs in place.
    std::unique_ptr<TMySqlEngine> gone = NewConnection();
    gone->Execute(Sql("create database beside_gone"));
    gone->SelectDatabase("beside_gone");
    gone->Execute(Sql("drop database beside_gone"));
    std::swap(SqlEngine, gone);
    const auto restore = qScopeGuard([&] { std::swap(SqlEngine, gone); });
    const qint64 goneOwn = SelectValue("select connection_id()");
    EXPECT_EQ(ReadBeside([] { return SelectValue("select connection_id()"); }).get(), goneOwn);
}

// Parts read on a few connections at once come back in the order of the parts, ids in parts of as many each; a part
// that fails raises its error, and inside a locked write every part is read in place.
TEST_F(SqlTest, ReadsInPartsComeInTheirOrderOnAFewConnections)
{
    const qint64 own = SelectValue("select connection_id()");
    const auto read = [](int part) { return std::pair(part, SelectValue("select connection_id()")); };
    const auto parts = ReadInParts(6, 3, read);
    ASSERT_EQ(parts.size(), 6U);
    std::set<qint64> connections;
    for (int part = 0; part < 6; ++part) {
        EXPECT_EQ(parts[part].first, part);
        connections.insert(parts[part].second);
    }
    EXPECT_LE(connections.size(), 3U);
    EXPECT_TRUE(ReadInParts(0, 3, read).empty());
    EXPECT_EQ(ReadIdsInParts({1, 2, 3, 4, 5}, 2, 2, [](const TDatabaseIdArray& ids) { return ids; }),
              (std::vector<TDatabaseIdArray>{{1, 2}, {3, 4, 5}}));
    EXPECT_THROW(ReadInParts(4, 2,
                             [](int part) {
                                 return part == 2 ? SelectValue("select Id from no_such_table")
                                                  : SelectValue("select 1");
                             }),
                 EQuery);

    const auto inLock = LockedWrite(
        "note write", [&]() -> Result<std::vector<std::pair<int, qint64>>> { return ReadInParts(3, 3, read); });
    for (const auto& [part, connection] : OrThrow(inLock))
        EXPECT_EQ(connection, own);
}

// Another workstation's write put between two statements of a read of one moment, on this connection or on one
// beside it, waits for the read, which sees the notes as they were before; then the write goes through.
TEST_F(SqlTest, AReadOfOneMomentSeesNoWriteOfAnotherWorkstationWhileItRuns)
{
    OrThrow(AddNote("a"));
    // The two hooks run on the two connections' threads, at once.
    std::mutex writesMutex;
    std::vector<std::jthread> writes;
    const auto writeMeanwhile = [&](const char* text) {
        std::jthread write = WriteMeanwhile([text] { OrThrow(AddNote(text)); });
        const std::lock_guard lock(writesMutex);
        writes.push_back(std::move(write));
    };
    SqlEngine->BeforeStatement = [&](const Sql& statement) {
        if (statement.Bytes().contains("where Id>0"))
            writeMeanwhile("b");
    };
    SqlEngine->TwinBeforeStatement = [&](const Sql& statement) {
        if (statement.Bytes().contains("from note"))
            writeMeanwhile("c");
    };
    const auto counts = ReadAtOneMoment([] {
        const OneMoment withPartsBeside;
        const qint64 first = SelectValue("select count(*) from note");
        auto beside = ReadBeside([] { return SelectValue("select count(*) from note"); });
        const qint64 later = SelectValue("select count(*) from note where Id>0");
        return std::tuple(first, beside.get(), later);
    });
    SqlEngine->BeforeStatement = nullptr;
    SqlEngine->TwinBeforeStatement = nullptr;
    EXPECT_EQ(counts, std::tuple(1, 1, 1));
    writes.clear();
    EXPECT_EQ(SelectValue("select count(*) from note"), 3);
}

// A read that asks for no connection beside before its first statement holds no writer of the tables that it has
// not read, and sees none of them either; a part beside that it asks for later is read in place, at its moment.
TEST_F(SqlTest, ALazyReadOfOneMomentKeepsOnlyTheWritersOfWhatItReadWaiting)
{
    Execute("create table other (Id int auto_increment primary key) engine=InnoDB");
    OrThrow(AddNote("a"));
    const qint64 own = SelectValue("select connection_id()");
    std::jthread otherWrite, noteWrite;
    const auto [notes, others, beside, seenElsewhere] = ReadAtOneMoment([&] {
        const qint64 notes = SelectValue("select count(*) from note");
        otherWrite = WriteMeanwhile([] {
            OrThrow(LockedWrite("other write", []() -> Result<TId> { return Insert("insert into other values ()"); }));
        });
        noteWrite = WriteMeanwhile([] { OrThrow(AddNote("b")); });
        const std::unique_ptr<TMySqlEngine> elsewhere = NewConnection();
        TMySqlQuery query = elsewhere->OpenQuery(Sql("select count(*) from other"));
        const qint64 seenElsewhere = query.Next() ? query.Integer(0) : -1;
        const qint64 others = SelectValue("select count(*) from other");
        auto beside = ReadBeside(
            [] { return std::pair(SelectValue("select connection_id()"), SelectValue("select count(*) from note")); });
        return std::tuple(notes, others, beside.get(), seenElsewhere);
    });
    otherWrite.join();
    noteWrite.join();
    EXPECT_EQ(notes, 1);
    EXPECT_EQ(others, 0);
    EXPECT_EQ(beside, std::pair(own, qint64(1)));
    EXPECT_EQ(seenElsewhere, 1);
    EXPECT_EQ(SelectValue("select count(*) from other"), 1);
    EXPECT_EQ(SelectValue("select count(*) from note"), 2);
}

TEST_F(SqlTest, AWriteThatFailsAtAnyStatementChangesNothing)
{
    ExpectAllOrNothing(
        [] {
            return LockedWrite("note write", [] { return AddNote("a").and_then([](TId) { return AddNote("b"); }); })
                .has_value();
        },
        TextsOf::TheTestsOwnTable);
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

TEST_F(SqlTest, GatheredWritesGoInOneRoundTripAndAReadAmongThemSeesThem)
{
    const auto write = [](bool failLast) {
        return LockedWrite("note write", [&]() -> Result<> {
            GatheredWrites writes(Engine());
            const qint64 before = Engine().RoundTrips();
            Execute("insert into note set Id=1, Text='a'");
            Execute("insert into note set Id=2, Text='b'");
            EXPECT_EQ(Engine().RoundTrips(), before);
            EXPECT_EQ(SelectValue("select count(*) from note"), 2);
            EXPECT_EQ(Engine().RoundTrips(), before + 2);
            Execute("insert into note set Id=3, Text='c'");
            Execute(failLast ? Sql("insert into note set Id=1, Text='d'") : Sql("insert into note set Id=4, Text='d'"));
            writes.Send();
            EXPECT_EQ(Engine().RoundTrips(), before + 3);
            // Once sent, statements go out at once again.
            Execute("update note set Text='e' where Id=3");
            EXPECT_EQ(Engine().RoundTrips(), before + 4);
            return Result<>{};
        });
    };
    EXPECT_FALSE(write(true).has_value());
    EXPECT_THAT(Rows("select Text from note order by Id"), IsEmpty());
    EXPECT_TRUE(write(false).has_value());
    EXPECT_THAT(Rows("select Text from note order by Id"), ElementsAre("a", "b", "e", "d"));
}

// Under table locks autocommit stays on for the reads, goes off in the message of the first write and on again, which
// commits, at the end of the last writes' message; then only the locks are given up. Nothing is autocommitted on the
// way: a failure anywhere, on the server or caught by the work, leaves nothing written.
TEST_F(SqlTest, ALockedWriteCommitsWithItsLastWritesAndNeverAutocommits)
{
    const auto keep = [](std::vector<Sql> statements) {
        GatheredWrites writes(Engine());
        for (const Sql& statement : statements)
            Execute(statement);
        writes.SendWithNext();
    };
    const Sql a("insert into note set Id=1, Text='a'");
    const Sql b("insert into note set Id=2, Text='b'");
    const Sql clash("insert into note set Id=1, Text='c'");
    const QString A = QString::fromLatin1(a.Bytes()), B = QString::fromLatin1(b.Bytes()),
                  C = QString::fromLatin1(clash.Bytes());
    struct Case {
        const char* Name;
        std::function<void()> Work;
        QStringList Told; // after the lock
        int RoundTrips;   // the lock's, the unlock's and a rollback's among them
        QStringList Kept;
        bool Succeeds = true;
    };
    const Case cases[] = {
        {"the writes carry the commit",
         [&] {
             Rows("select * from note");
             keep({a, b});
         },
         {"select * from note", "set autocommit=0", A, B, "set autocommit=1"},
         4,
         {"1|a", "2|b"}},
        {"a plain write turns autocommit off on its own",
         [&] { Execute(a); },
         {"set autocommit=0", A, "set autocommit=1"},
         5,
         {"1|a"}},
        {"a read-only work never touches autocommit",
         [&] { Rows("select * from note"); },
         {"select * from note"},
         3,
         {}},
        {"a write that fails in the middle of the last message",
         [&] {
             keep({a, clash, b});
         },
         {"set autocommit=0", A, C, B, "set autocommit=1"},
         5,
         {},
         false},
        {"an inner write leaves the commit to the outer one",
         [&] {
             OrThrow(LockedWrite("note write", [&] {
                 keep({a});
                 return Result<>();
             }));
             keep({b});
         },
         {"set autocommit=0", A, B, "set autocommit=1"},
         3,
         {"1|a", "2|b"}},
        {"an outer write fails after an inner one",
         [&] {
             OrThrow(LockedWrite("note write", [&] {
                 keep({a});
                 return Result<>();
             }));
             Execute(clash);
         },
         {"set autocommit=0", A, C},
         6,
         {},
         false},
        {"kept writes that fail before a statement whose failure is caught",
         [&] {
             keep({a, clash});
             RaisedBy([&] { Execute(b); });
         },
         {"set autocommit=0", A, C},
         5,
         {},
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Execute("delete from note");
        QStringList told;
        Engine().BeforeStatement = [&](const Sql& statement) { told << QString::fromLatin1(statement.Bytes()); };
        const qint64 before = Engine().RoundTrips();
        const Result<> result = LockedWrite("note write", [&] {
            test.Work();
            return Result<>();
        });
        Engine().BeforeStatement = nullptr;
        EXPECT_EQ(Engine().RoundTrips() - before, test.RoundTrips);
        EXPECT_EQ(result.has_value(), test.Succeeds);
        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(told.takeFirst(), "lock tables _moment write,note write");
        EXPECT_EQ(told, test.Told);
        EXPECT_EQ(Rows("select * from note order by Id"), test.Kept);
        EXPECT_EQ(SelectValue("select @@autocommit"), 1);
    }
}

TEST_F(SqlTest, PrefetchedSelectsComeInOneRoundTripAndAnyOtherStatementStillGetsItsOwnAnswer)
{
    Execute("insert into note set Id=1, Text='a'");
    Execute("insert into note set Id=2, Text='b'");
    const Sql first("select Text from note where Id=1");
    const Sql second("select Text from note order by Id");
    const Sql third("select count(*) from note");

    const qint64 before = Engine().RoundTrips();
    Engine().Prefetch({first, second, third});
    EXPECT_EQ(SelectValue<QString>(first), "a");
    EXPECT_EQ(SelectAll<QString>(second), (std::vector<QString>{"a", "b"}));
    EXPECT_EQ(SelectValue(third), 2);
    EXPECT_EQ(Engine().RoundTrips(), before + 1);

    // Taking another road after the first: the rest is read off, and each statement answers for itself.
    Engine().Prefetch({first, second, third});
    EXPECT_EQ(SelectValue<QString>(first), "a");
    EXPECT_EQ(SelectValue(third), 2);
    Execute("insert into note set Id=3, Text='c'");
    EXPECT_EQ(SelectAll<QString>(second), (std::vector<QString>{"a", "b", "c"}));

    // A select that fails among them fails when it is opened, and the connection goes on.
    const Sql broken("select Text from no_such_table");
    Engine().Prefetch({first, broken, third});
    EXPECT_EQ(SelectValue<QString>(first), "a");
    EXPECT_THROW(SelectAll<QString>(broken), EQuery);
    EXPECT_EQ(SelectValue(third), 3);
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

TEST_F(SqlTest, ALockThatAnotherWorkstationHoldsIsAskedForAgainBeforeItIsRefused)
{
    const auto other = NewConnection();
    other->Execute(Sql("lock tables note write"));
    // Refused at once instead of after the usual wait.
    Execute("set lock_wait_timeout=0");
    int lockStatements = 0;
    bool letGo = false;
    Engine().BeforeStatement = [&](const Sql& statement) {
        if (!statement.Bytes().startsWith("lock tables"))
            return;
        if (++lockStatements == 2 && letGo)
            other->Execute(Sql("unlock tables"));
    };

    // Asked for until the patience is spent, which the refusal tells.
    const QString refusal = RefusalOf(AddNote("a"));
    const qint64 waited = refusal.section("czekano ", 1).section(QChar(0x00a0), 0, 0).toLongLong();
    EXPECT_EQ(refusal, DatabaseBusyAfter(waited));
    EXPECT_GE(waited, BusyPatience.count());
    EXPECT_GT(lockStatements, 2);

    lockStatements = 0;
    letGo = true;
    EXPECT_TRUE(Succeeded(AddNote("b")));
    EXPECT_EQ(lockStatements, 2);
    Engine().BeforeStatement = nullptr;
    EXPECT_THAT(Rows("select Text from note"), ElementsAre("b"));
}

// A read that changed nothing is asked for again, as its lock is; inside a transaction the work before it may be gone,
// so the refusal stands.
TEST_F(SqlTest, AReadThatAnotherWorkstationsLocksRefuseIsAskedForAgainOutsideATransaction)
{
    Execute("insert into note set Text='a'");
    const auto other = NewConnection();
    Execute("set lock_wait_timeout=0");
    int reads = 0;
    Engine().BeforeStatement = [&](const Sql& statement) {
        if (statement.Bytes().startsWith("select Text") && ++reads == 3)
            other->Execute(Sql("unlock tables"));
    };
    const auto stop = qScopeGuard([] { Engine().BeforeStatement = nullptr; });

    other->Execute(Sql("lock tables note write"));
    const qint64 repeated = Engine().BusyRepeats();
    EXPECT_THAT(Rows("select Text from note"), ElementsAre("a"));
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(Engine().BusyRepeats() - repeated, 2);

    reads = 0;
    other->Execute(Sql("lock tables note write"));
    const auto inTransaction = LockedWrite("", [] { return Result<QStringList>(Rows("select Text from note")); });
    EXPECT_EQ(RefusalOf(inTransaction), DatabaseBusyText);
    EXPECT_EQ(reads, 1);

    // Tables that stay taken: once the patience is out the reader is told so, and how long it waited.
    Engine().BeforeStatement = nullptr;
    const QString refusal = RaisedBy([] { Rows("select Text from note"); });
    const qint64 waited = refusal.section("czekano ", 1).section(QChar(0x00a0), 0, 0).toLongLong();
    EXPECT_EQ(refusal, DatabaseBusyAfter(waited));
    EXPECT_GE(waited, BusyPatience.count());
    other->Execute(Sql("unlock tables"));
}

// Lists that name the same tables in two modes refuse each other with a deadlock now and then, which the server breaks
// by refusing one of the two lock statements. The writer's is asked for again.
TEST_F(SqlTest, AWriterGetsThroughLocksThatRefuseItsOwn)
{
    QStringList writes;
    QStringList reads;
    for (int table = 1; table <= 12; ++table) {
        Execute("create table m%d (Id int)", table);
        writes << QString("m%1 write").arg(table);
        reads << QString("m%1 read").arg(table);
    }
    std::atomic<bool> done = false;
    std::jthread reader([&, connection = NewConnection()] {
        connection->Execute(Sql("set autocommit=0"));
        while (!done) {
            RaisedBy([&] { connection->Execute(Sql("lock tables %s", Sql::Trusted(reads.join(',')))); });
            connection->Execute(Sql("unlock tables"));
        }
    });
    const auto stop = qScopeGuard([&] { done = true; });

    int lockStatements = 0;
    Engine().BeforeStatement = [&](const Sql& statement) { lockStatements += statement.Bytes().startsWith("lock"); };
    int written = 0;
    for (; written == lockStatements && written < 20'000; ++written)
        ASSERT_TRUE(Succeeded(LockedWrite(Sql::Trusted(writes.join(',')), [] { return Result<>(); })));
    Engine().BeforeStatement = nullptr;
    EXPECT_GT(lockStatements, written) << "no lock statement was refused";
}

TEST_F(SqlTest, ADeadlockInsideTheWorkRollsBackAndIsReportedInPolish)
{
    Engine().BeforeStatement = [](const Sql& statement) {
        if (statement.Bytes().contains("'b'"))
            throw EQuery(1213, "Deadlock found when trying to get lock; try restarting transaction");
    };
    const auto result = LockedWrite("note N write, note write", [] {
        OrThrow(AddNote("a"));
        return AddNote("b");
    });
    Engine().BeforeStatement = nullptr;
    EXPECT_EQ(RefusalOf(result), DatabaseBusyText);
    EXPECT_THAT(Rows("select * from note"), IsEmpty());
    EXPECT_THAT(GivenLockLists(),
                testing::IsSupersetOf({QByteArray("note N write, note write"), QByteArray("note write")}));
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
