#include "support/database.h"

#include "core/dates.h"
#include "core/session.h"
#include "core/sql/locked_write.h"
#include "core/sql/one_moment.h"
#include "core/sql/text_limits.h"
#include "data/admin/state.h"
#include "data/schema/seed.h"
#include "support/ledger.h"
#include "support/locked_tables.h"

#include <QScopeGuard>
#include <QUuid>

#include <atomic>
#include <latch>
#include <map>
#include <thread>

void EmptyDatabaseTest::SetUp()
{
    ASSERT_TRUE(qEnvironmentVariableIsSet("MYSQL_UNIX_PORT")) << "no test server: run the tests through ./test";
    SqlEngine = std::make_unique<TMySqlEngine>();
    ASSERT_TRUE(Succeeded(SqlEngine->Connect(ServerAccount())));
    DatabaseName = "t" + QUuid::createUuid().toString(QUuid::Id128).left(15);
    Execute("create database %s", Sql::Trusted(DatabaseName));
    SqlEngine->SelectDatabase(DatabaseName);
    // Every locked write locks it, as in each database of the program.
    Execute("create table %s (Id int primary key) engine=InnoDB", Sql::Trusted(MomentTable));
    WatchLockedTables();
}

void EmptyDatabaseTest::TearDown()
{
    m_writes.clear();
    SqlEngine.reset();
    SetClock(std::nullopt);
    CurrentUserId = 0;
    CurrentUserName.clear();
    if (DatabaseName.isEmpty())
        return;
    if (!LedgerByHand)
        ExpectSoundLedger();
    TMySqlEngine engine;
    OrThrow(engine.Connect(ServerAccount()));
    engine.Execute(Sql("drop database if exists %s", Sql::Trusted(DatabaseName)));
}

// Whatever the test did to its own connection, a new one sees what the test has left.
void EmptyDatabaseTest::ExpectSoundLedger() const
{
    SqlEngine = NewConnection();
    const auto disconnect = qScopeGuard([] { SqlEngine.reset(); });
    if (Exists("select 1 from information_schema.tables where table_schema=database() and table_name='flow'") &&
        Exists("select Id from flow"))
        ExpectLedgerInvariants();
}

ConnectionParameters EmptyDatabaseTest::ServerAccount()
{
    return {.Host = "localhost", .User = "root"};
}

std::unique_ptr<TMySqlEngine> EmptyDatabaseTest::NewConnection() const
{
    auto engine = std::make_unique<TMySqlEngine>();
    OrThrow(engine->Connect(ServerAccount()));
    engine->SelectDatabase(DatabaseName);
    return engine;
}

void EmptyDatabaseTest::OnWorkstations(int count, const std::function<void(int)>& work) const
{
    std::latch start(count);
    std::vector<std::jthread> threads;
    for (int workstation = 0; workstation < count; ++workstation) {
        threads.emplace_back([&, workstation, connection = NewConnection()]() mutable {
            SqlEngine = std::move(connection);
            start.arrive_and_wait();
            EXPECT_EQ(RaisedBy([&] { work(workstation); }), "");
            SqlEngine.reset();
        });
    }
}

std::jthread EmptyDatabaseTest::WriteMeanwhile(std::function<void()> write) const
{
    auto connectionId = std::make_shared<std::atomic<qint64>>(0);
    auto ended = std::make_shared<std::atomic<bool>>(false);
    std::jthread writer([=, write = std::move(write), connection = NewConnection()]() mutable {
        SqlEngine = std::move(connection);
        *connectionId = SelectValue("select connection_id()");
        EXPECT_EQ(RaisedBy(write), "");
        SqlEngine.reset();
        *ended = true;
    });
    const std::unique_ptr<TMySqlEngine> watcher = NewConnection();
    const auto waits = [&] {
        TMySqlQuery query = watcher->OpenQuery(
            Sql("select count(*) from information_schema.processlist where id=%d and left(state,11)='Waiting for'",
                connectionId->load()));
        return query.Next() && query.Integer(0) > 0;
    };
    while (!*ended && !(*connectionId && waits()))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return writer;
}

void EmptyDatabaseTest::WriteBefore(const QByteArray& marker, std::function<void()> write)
{
    const qint64 self = SelectValue("select connection_id()");
    SqlEngine->BeforeStatement = [=, this, done = false](const Sql& statement) mutable {
        if (done || !statement.Bytes().contains(marker))
            return;
        done = true;
        const std::unique_ptr<TMySqlEngine> watcher = NewConnection();
        const auto othersRead = [&] {
            TMySqlQuery query = watcher->OpenQuery(Sql("select count(*) from information_schema.processlist"
                                                       " where db='%s' and id not in (%d,connection_id())",
                                                       DatabaseName, self));
            return query.Next() && query.Integer(0) > 0;
        };
        while (othersRead())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_writes.push_back(WriteMeanwhile(write));
    };
}

void EmptyDatabaseTest::RenameAgentBeforeItsHeaderIsRead(TId agentId, const QString& name)
{
    WriteBefore("select Name,Adress,NIP,L,H from agent", [agentId, name] {
        OrThrow(LockedWrite("agent write", [&]() -> Result<> {
            Execute(Sql("update agent set Name='%s' where Id=%d", name, agentId));
            return {};
        }));
    });
}

void EmptyDatabaseTest::EndWrites()
{
    SqlEngine->BeforeStatement = nullptr;
    m_writes.clear();
}

void DatabaseTest::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(EmptyDatabaseTest::SetUp());
    CreateDatabase("Administrator", "tajne1");
    SetSystemDate(ToDay(2026, 3, 10));
    ASSERT_TRUE(VerifyStateIntegrity());
    CurrentUserId = AdministratorId;
    CurrentUserName = "Administrator";
}

QStringList Rows(const Sql& select)
{
    QStringList rows;
    for (TMySqlQuery query = Engine().OpenQuery(select); query.Next();) {
        QStringList columns;
        for (int column = 0; column < query.FieldCount(); ++column)
            columns << query.Field(column);
        rows << columns.join('|');
    }
    return rows;
}

QStringList DatabaseFingerprint()
{
    return Rows("checksum table %s", Sql::Trusted('`' + Rows("show tables").join("`,`") + '`'));
}

int CountStatements(const std::function<void()>& action)
{
    int count = 0;
    const std::function<void(const Sql&)> before = Engine().BeforeStatement;
    Engine().BeforeStatement = [&](const Sql& statement) {
        if (before)
            before(statement);
        ++count;
    };
    const auto stopCounting = qScopeGuard([&] { Engine().BeforeStatement = before; });
    action();
    return count;
}

FailingStatement::FailingStatement(int number) : m_left(number), m_before(Engine().BeforeStatement)
{
    Engine().BeforeStatement = [this](const Sql& statement) {
        if (m_before)
            m_before(statement);
        if (--m_left == 0)
            throw EQuery(1105, "awaria na próbę");
    };
}

FailingStatement::~FailingStatement()
{
    if (SqlEngine)
        SqlEngine->BeforeStatement = m_before;
}

namespace {

// Fails on every text that a write stores out of the sight of the check of lengths, which would then reach the server
// at any length and come back in its words.
class TextLimitWatch {
public:
    // Watches the statements that reach the hook which is set now.
    void Watch()
    {
        Engine().BeforeStatement = [this, next = Engine().BeforeStatement](const Sql& statement) {
            if (std::vector<QByteArray> texts = UncheckedTexts(statement.Bytes()); !texts.empty())
                m_found.emplace(statement.Bytes(), std::move(texts));
            if (next)
                next(statement);
        };
    }

    ~TextLimitWatch()
    {
        const char* writer = testing::UnitTest::GetInstance()->current_test_info()->name();
        for (const auto& [statement, texts] : m_found)
            ADD_FAILURE()
                << writer << " stores " << texts.front().toStdString() << (texts.size() > 1 ? " and more texts" : "")
                << ", which no column's length checks, in\n"
                << statement.toStdString()
                << "\nTeach CheckTextLimits (core/sql/text_limits.cpp) the shape, or check the text in the writer";
    }

private:
    std::map<QByteArray, std::vector<QByteArray>> m_found;
};

} // namespace

void ExpectAllOrNothing(const std::function<bool()>& write, TextsOf texts)
{
    const QStringList before = DatabaseFingerprint();
    TextLimitWatch watch;
    for (int number = 1;; ++number) {
        bool succeeded = false;
        {
            const FailingStatement failure(number);
            if (texts == TextsOf::TheStructure)
                watch.Watch();
            const QString raised = RaisedBy([&] { succeeded = write(); });
            if (!failure.WasReached()) {
                EXPECT_TRUE(succeeded) << "the undisturbed write failed " << raised;
                return;
            }
        }
        ASSERT_FALSE(succeeded) << "the failure of statement " << number << " went unreported";
        ASSERT_EQ(DatabaseFingerprint(), before) << "after the failure of statement " << number;
    }
}
