// The connection to the database server. Most code needs only the functions of core/sql/sql.h.
#pragma once

#include "core/result.h"
#include "core/sql/statement.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BoundRow;
class ClientLibrary;
class TMySqlEngine;
struct st_mysql;
struct st_mysql_res;
struct st_mysql_stmt;

// Error numbers of the server that a caller tells apart.
inline constexpr int NoSuchTableError = 1146;
// The server refused a statement to break a deadlock between the locks of two sessions, or after it had waited for a
// lock as long as lock_wait_timeout says.
inline constexpr int DeadlockError = 1213;
inline constexpr int LockWaitTimeoutError = 1205;

// How long a statement that the locks of other workstations refuse is asked for again before the refusal stands.
inline constexpr std::chrono::seconds BusyPatience{10};

// A statement failed. The text is "Błąd wewnętrzny ", the error number and the client's message.
class EQuery : public Error {
public:
    EQuery(int number, const QString& message);

    int Number;

protected:
    struct WholeText {
        QString Text;
    };
    EQuery(int number, WholeText text);
};

// A read or a lock that the locks of other workstations kept refusing for BusyPatience. The text says in Polish that
// the database is busy and how long it was waited for.
class EBusy : public EQuery {
public:
    EBusy(int number, std::chrono::seconds waited);
};

// A statement gave no rows to read, or reading them broke off.
class EQueryResult : public EQuery {
public:
    using EQuery::EQuery;
};

class ESelectDatabase : public EQuery {
public:
    using EQuery::EQuery;
};

struct ConnectionParameters {
    QString Host;
    int Port = 3306;
    QString User;
    QString Password;
    int Timeout = 10; // seconds
};

// The rows of one statement, streamed from the server. No other statement can be sent until the last row has been
// read or the query is destroyed.
class TMySqlQuery {
public:
    TMySqlQuery(const TMySqlQuery&) = delete;
    TMySqlQuery& operator=(const TMySqlQuery&) = delete;
    ~TMySqlQuery();

    // False after the last row; a broken read raises EQueryResult.
    bool Next();

    int FieldCount() const { return m_fieldCount; }
    // NULL reads as an empty text, or as 0.
    QString Field(int index) const;
    QByteArrayView Bytes(int index) const;
    // Raises an Error for anything but a whole number that fits 64 bits.
    qint64 Integer(int index) const;
    // Of a prepared statement's current row, the values of the columns of whole numbers as they were bound, with
    // IsIntegerColumn telling which they are: no number to parse nor to check. Null for the other rows.
    const qint64* BoundIntegers() const { return m_onRow ? m_integers : nullptr; }
    bool IsIntegerColumn(int index) const { return m_integral[index]; }

private:
    friend class TMySqlEngine;

    TMySqlQuery(TMySqlEngine& engine, st_mysql_res* result);
    TMySqlQuery(TMySqlEngine& engine, std::unique_ptr<BoundRow> bound);
    void Release();
    bool HasColumn(int index) const { return m_onRow && index >= 0 && index < m_fieldCount; }

    TMySqlEngine* m_engine; // null once released
    st_mysql_res* m_result = nullptr;
    std::unique_ptr<BoundRow> m_bound; // instead of a result, for a prepared statement
    int m_fieldCount;
    bool m_onRow = false;
    char** m_row = nullptr;
    unsigned long* m_lengths = nullptr;
    const qint64* m_integers = nullptr; // of the bound row
    const bool* m_integral = nullptr;
};

// One connection. When it breaks, the statement fails and the next one connects again, unless the session is pinned.
class TMySqlEngine {
public:
    // Raises an Error when the client library is missing.
    TMySqlEngine();
    ~TMySqlEngine();

    // A refusal holds the client's error number and message.
    Result<> Connect(const ConnectionParameters& parameters);
    // Raises ESelectDatabase.
    void SelectDatabase(const QString& name);
    const ConnectionParameters& Parameters() const { return m_parameters; }
    const QString& Database() const { return m_database; }

    // When a statement that met a broken connection is sent again on a new one.
    enum class Retry { WhenUnsent, Always };

    // Raises EQuery. Rows that the statement gives are dropped. Returns the number of rows it changed, or 0 for a
    // statement that is gathered (see GatheredWrites).
    qint64 Execute(const Sql& statement, Retry retry = Retry::WhenUnsent);
    // Sends what is gathered, then the statement on its own, so that LastInsertId is its.
    qint64 ExecuteAlone(const Sql& statement);
    // Raises EQuery, or EQueryResult for a statement that gives no rows by nature.
    TMySqlQuery OpenQuery(const Sql& statement);
    // As OpenQuery, but the rows come in the server's binary form, which spares parsing a text for every number. It
    // costs a round trip more, so it is for reads of many rows.
    TMySqlQuery OpenBinaryQuery(const Sql& statement);
    // Raises when the last statement was gathered and not yet sent.
    qint64 LastInsertId() const;
    // Selects that are about to be opened in this order. The first OpenQuery of the first sends them all as one
    // compound statement, and each following one that opens the next reads its rows without a round trip. Any other
    // statement first reads off and drops what is left, so a caller that takes another road only loses the time.
    void Prefetch(const std::vector<Sql>& selects);

    // A locked write's transaction (core/sql/locked_write.h), from BeginTransaction to CommitTransaction or
    // ForgetTransaction. Under table locks nobody else changes the tables that it reads, so reads need no transaction:
    // autocommit stays on until the first statement that may write, which turns it off first, in the same message
    // when that statement is gathered. So nothing is ever autocommitted in it, and a transaction that only reads
    // never touches autocommit. Without table locks autocommit goes off at once.
    void BeginTransaction(bool underTableLocks);
    // Commits by turning autocommit on again, at the end of the writes that SendWithNext kept when there are any, in
    // their message; sends nothing when nothing was written. Raises EQuery, also for kept writes that failed when a
    // later statement sent them, even if that failure was caught.
    void CommitTransaction();
    // After a failure: drops the kept writes unsent and forgets the transaction. The caller rolls back.
    void ForgetTransaction();

    // Runs a statement that gives up locks or a transaction. If it fails the connection is dropped, which has the
    // same effect, so it never raises.
    void CleanUp(const Sql& statement);
    // Ends the session with whatever it holds; the next statement opens a fresh one.
    void Disconnect();
    // Every message sent to the server so far, the clean-up statements among them.
    qint64 RoundTrips() const { return m_roundTrips; }
    // The statements that the server refused with DeadlockError or LockWaitTimeoutError so far, and how many of them
    // were sent again.
    qint64 BusyRefusals() const { return m_busyRefusals; }
    qint64 BusyRepeats() const { return m_busyRepeats; }
    // Whether the session holds locks or a transaction that another connection would wait for.
    bool IsPinned() const { return m_pins > 0; }
    // A second connection to the same server and database, or null when the server refuses one.
    std::unique_ptr<TMySqlEngine> Twin() const;

    // A read of one moment (core/sql/one_moment.h), from BeginMoment to EndMoment: a read-only transaction, whose
    // first read fixes the moment. The session is pinned meanwhile: a new connection would read another. Held, it
    // also holds the moment table, which every locked write locks before its tables, so that nothing is committed
    // until it ends: what connections beside it need. Not held, it begins with its first statement, and nothing is
    // sent for a read that sends none.
    enum class Moment : quint8 { Held, Lazy };
    void BeginMoment(Moment moment = Moment::Held);
    // Holds the moment table from now on, when the read has not yet sent a statement, or holds it already; otherwise
    // another connection could no longer take the read's snapshot, and it says so.
    bool HoldMoment();
    // The same for a twin of a connection that holds the moment, whose snapshot is taken at once: the moment's own.
    void BeginMomentBeside();
    // Commits the read, or drops the connection when that fails; never raises.
    void EndMoment();
    bool InMoment() const { return m_moment != MomentState::None; }

    // Called before every statement but the clean-up ones. Tests count statements here, or raise to make one fail.
    std::function<void(const Sql&)> BeforeStatement;
    // Given to the BeforeStatement of each twin, so that a test can put a change between the statements of two
    // connections.
    std::function<void(const Sql&)> TwinBeforeStatement;
    // Told when a query starts and stops waiting for the server, to show the wait cursor.
    static inline std::function<void(bool waiting)> WaitCursor;

private:
    friend class TMySqlQuery;
    friend class PinnedSession;
    friend class GatheredWrites;

    void SendGathered();
    void SendCompound(const std::vector<Sql>& statements);
    void Keep();
    void SendKept();
    void Gather(const Sql& statement);
    void BeforeSending(bool mayWrite);
    void BeginUnsentMoment();
    void SendBeginning(const Sql& statement);
    TMySqlQuery OpenPrefetched(const Sql& statement);
    void DropPrefetched();

    void Open();
    // A statement that may write turns autocommit off first, inside a transaction that has not yet done so.
    void Send(const Sql& statement, Retry retry, bool mayWrite);
    void SendOnce(const Sql& statement, Retry retry);
    template <class SendIt>
    void SendWhileBusy(const Sql& statement, SendIt sendIt);
    bool TrySend(const Sql& statement);
    TMySqlQuery ReadResult();
    st_mysql_stmt* Prepare(const Sql& statement);
    template <class Exception>
    [[noreturn]] void RaiseLastError();
    template <class Exception>
    [[noreturn]] void RaiseStatementError(st_mysql_stmt* statement);

    std::unique_ptr<ClientLibrary> m_client;
    st_mysql* m_handle = nullptr;
    ConnectionParameters m_parameters;
    QString m_database;
    bool m_everConnected = false;
    int m_pins = 0;
    TMySqlQuery* m_openQuery = nullptr;
    qint64 m_roundTrips = 0;
    qint64 m_busyRefusals = 0;
    qint64 m_busyRepeats = 0;
    std::vector<Sql>* m_gathered = nullptr; // while a GatheredWrites lives
    std::vector<Sql> m_prefetched;          // the selects not yet opened, the next one last
    bool m_prefetchSent = false;            // whether the server is answering them
    bool m_inTransaction = false;           // between BeginTransaction and its end
    enum class MomentState : quint8 { None, Unsent, Begun, Held };
    MomentState m_moment = MomentState::None; // between BeginMoment and EndMoment
    bool m_autocommitOnUntilWrite = false;    // in a transaction under table locks that has not yet written
    std::vector<Sql> m_kept;                  // gathered writes whose message waits for the next statement
    std::optional<EQuery> m_keptFailure;      // of kept writes, in this transaction
};

// From its making until Send, the statements given to Execute are checked and told to BeforeStatement one by one, but
// gathered rather than sent; Send sends them as one compound statement, in one round trip, and ends the gathering. Any
// other statement sends them first, so a read sees every write before it. For a run of writes whose counts nobody
// reads, inside a transaction: what is left unsent when it ends without Send is dropped, as the failure that ends it
// early rolls the transaction back.
class GatheredWrites {
public:
    explicit GatheredWrites(TMySqlEngine& engine);
    GatheredWrites(const GatheredWrites&) = delete;
    GatheredWrites& operator=(const GatheredWrites&) = delete;
    ~GatheredWrites();

    void Send();
    // As Send, but inside a locked write the message waits for the next statement: the commit, which then travels at
    // its end, or any other, which first sends it as it is. The writes' failure then comes from that statement.
    void SendWithNext();

private:
    TMySqlEngine& m_engine;
    std::vector<Sql> m_statements;
};

// While one lives, a broken connection is not replaced: locks and uncommitted work would silently be gone.
class PinnedSession {
public:
    explicit PinnedSession(TMySqlEngine& engine);
    PinnedSession(const PinnedSession&) = delete;
    PinnedSession& operator=(const PinnedSession&) = delete;
    ~PinnedSession();

private:
    TMySqlEngine& m_engine;
};

// The workstation's connection. The program has one thread; tests and the benchmark run a workstation per thread.
extern thread_local std::unique_ptr<TMySqlEngine> SqlEngine;

// SqlEngine, or an Error when there is none.
TMySqlEngine& Engine();
