// A database of its own for each test, on the server whose socket MYSQL_UNIX_PORT names, and ways to look into it.
#pragma once

#include "core/sql/sql.h"
#include "support/assertions.h"

#include <QStringList>

#include <thread>

// Connects SqlEngine to a new database without tables but the one that locked writes lock, and drops it afterwards.
// Whenever the test has left rows in `flow`, the tear-down checks the ledger's invariants, so that every test that
// moves stock checks them.
class EmptyDatabaseTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The account that may do anything on the test server.
    static ConnectionParameters ServerAccount();
    // A further connection to this test's database.
    std::unique_ptr<TMySqlEngine> NewConnection() const;
    // Runs `work` in so many threads at once, each with its own SqlEngine, and waits for them all.
    void OnWorkstations(int count, const std::function<void(int workstation)>& work) const;
    // Starts `write` on a workstation of its own and returns once it has ended or waits for a table that another
    // connection holds: so a statement hook puts another workstation's change between two statements of a read. The
    // write must succeed; it is waited for as the thread is destroyed.
    std::jthread WriteMeanwhile(std::function<void()> write) const;
    // Just before this connection sends the first statement that holds `marker`, once every connection that the read
    // opened beside it is done, another workstation starts `write` (WriteMeanwhile): so the parts read before it, here
    // and beside, are of the moment before the write. EndWrites lets the writes that the read kept waiting end.
    void WriteBefore(const QByteArray& marker, std::function<void()> write);
    // So another workstation renames the contractor just before a printout reads the party it prints.
    void RenameAgentBeforeItsHeaderIsRead(TId agentId, const QString& name);
    void EndWrites();

    QString DatabaseName;
    // Set by a test that writes rows of `flow` by hand, as fragments for a query to read rather than a ledger: the
    // tear-down then leaves the invariants unchecked.
    bool LedgerByHand = false;

private:
    void ExpectSoundLedger() const;

    std::vector<std::jthread> m_writes;
};

// A newly created database, with the administrator logged in.
class DatabaseTest : public EmptyDatabaseTest {
protected:
    void SetUp() override;
};

// The rows of a select, each as its columns joined by "|".
QStringList Rows(const Sql& select);

template <class... Args>
QStringList Rows(SqlFormat<Args...> format, const Args&... args)
{
    return Rows(Sql(format, args...));
}

// A checksum of every table, to tell whether anything at all has changed.
QStringList DatabaseFingerprint();

// The number of statements that the action sends.
int CountStatements(const std::function<void()>& action);

// While it lives, the statement with this number, counted from 1, fails as if the server had refused it.
class FailingStatement {
public:
    explicit FailingStatement(int number);
    ~FailingStatement();

    bool WasReached() const { return m_left <= 0; }

private:
    int m_left;
    std::function<void(const Sql&)> m_before; // the hook that was set, told of each statement first
};

// Makes the write fail at each of its statements in turn, and expects it to report that and to change nothing. Its last
// run is undisturbed and must succeed. The write returns whether it succeeded, or raises. It fails too on a text that
// the write stores where the check of lengths cannot count it (UncheckedTexts), unless it writes only a table of the
// test's own, which the structure lacks.
enum class TextsOf { TheStructure, TheTestsOwnTable };
void ExpectAllOrNothing(const std::function<bool()>& write, TextsOf texts = TextsOf::TheStructure);
