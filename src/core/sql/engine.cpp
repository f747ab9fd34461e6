#include "core/sql/engine.h"

#include "core/code_page.h"
#include "core/sql/bound_row.h"
#include "core/sql/client_library.h"
#include "core/sql/locked_write.h"
#include "core/sql/one_moment.h"
#include "core/sql/text_limits.h"

#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <errmsg.h>
#include <iterator>
#include <optional>
#include <thread>

thread_local std::unique_ptr<TMySqlEngine> SqlEngine;

namespace {

constexpr char InternalErrorPrefix[] = "Błąd wewnętrzny ";
constexpr char NotConnected[] = "brak połączenia z serwerem";

// Strict mode keeps the server from cutting a value to fit; unsigned columns take part in signed arithmetic.
constexpr char SessionSettings[] = "set names cp1250 collate cp1250_polish_ci,"
                                   " sql_mode='STRICT_ALL_TABLES,NO_UNSIGNED_SUBTRACTION',"
                                   " lock_wait_timeout=60, autocommit=1";

const Sql AutocommitOff("set autocommit=0");
// Commits what autocommit off has kept open.
const Sql AutocommitOn("set autocommit=1");

bool StartsWithWord(QByteArrayView statement, QByteArrayView word)
{
    return statement.size() > word.size() && statement.first(word.size()).compare(word, Qt::CaseInsensitive) == 0 &&
           !std::isalnum(static_cast<unsigned char>(statement[word.size()])) && statement[word.size()] != '_';
}

// Whether a statement can only read: a select or a show. The database has no functions of its own, so a select
// changes nothing. Anything else is taken to write.
bool OnlyReads(QByteArrayView statement)
{
    statement = statement.trimmed();
    return StartsWithWord(statement, "select") || StartsWithWord(statement, "show");
}

bool LocksTables(QByteArrayView statement)
{
    return StartsWithWord(statement.trimmed(), "lock");
}

bool IsBusy(unsigned number)
{
    return number == DeadlockError || number == LockWaitTimeoutError;
}

// Growing from a few milliseconds to a quarter of a second, and random, so that two workstations that refused each
// other do not meet again at once.
std::chrono::milliseconds BusyPause(int attempt)
{
    const int longest = std::min(4 << std::min(attempt, 6), 250);
    return std::chrono::milliseconds(QRandomGenerator::global()->bounded(longest / 2, longest + 1));
}

bool IsConnectionLost(unsigned number)
{
    constexpr unsigned ServerShutdown = 1053;
    constexpr unsigned ConnectionKilled = 1927;
    return number == CR_SERVER_GONE_ERROR || number == CR_SERVER_LOST || number == ServerShutdown ||
           number == ConnectionKilled;
}

// Shows the wait cursor while the server is being waited for, until it is destroyed.
auto ShowWaiting()
{
    if (TMySqlEngine::WaitCursor)
        TMySqlEngine::WaitCursor(true);
    return qScopeGuard([] {
        if (TMySqlEngine::WaitCursor)
            TMySqlEngine::WaitCursor(false);
    });
}

// The server's exact arithmetic leaves whole numbers such as "12.000".
std::optional<qint64> ParseInteger(QByteArrayView text)
{
    if (text.isEmpty())
        return 0;
    const char* end = text.data() + text.size();
    // Most are plain digits, few enough that they cannot overflow: the rows of a read are mostly such numbers.
    const bool negative = text.front() == '-';
    if (const char* digits = text.data() + negative; end - digits > 0 && end - digits <= 18) {
        qint64 plain = 0;
        const char* at = digits;
        for (; at != end && static_cast<unsigned>(*at - '0') < 10; ++at)
            plain = plain * 10 + (*at - '0');
        if (at == end)
            return negative ? -plain : plain;
    }
    qint64 value = 0;
    auto [rest, failure] = std::from_chars(text.data(), end, value);
    if (rest != end && *rest == '.')
        rest = std::find_if(rest + 1, end, [](char digit) { return digit != '0'; });
    if (failure != std::errc() || rest != end)
        return std::nullopt;
    return value;
}

// Apart, so that the reading of a number does not carry the making of the message.
[[noreturn]] Q_NEVER_INLINE void RaiseNoInteger(const QString& field)
{
    throw Error(InternalErrorPrefix + QString("\"%1\" nie jest liczbą całkowitą").arg(field));
}

} // namespace

EQuery::EQuery(int number, const QString& message)
    : Error(InternalErrorPrefix + QString::number(number) + ": " + message), Number(number)
{
}

EQuery::EQuery(int number, WholeText text) : Error(text.Text), Number(number) {}

EBusy::EBusy(int number, std::chrono::seconds waited) : EQuery(number, WholeText{DatabaseBusyAfter(waited.count())}) {}

TMySqlQuery::TMySqlQuery(TMySqlEngine& engine, st_mysql_res* result)
    : m_engine(&engine), m_result(result), m_fieldCount(static_cast<int>(engine.m_client->NumFields(result)))
{
    engine.m_openQuery = this;
}

TMySqlQuery::TMySqlQuery(TMySqlEngine& engine, std::unique_ptr<BoundRow> bound)
    : m_engine(&engine), m_bound(std::move(bound)), m_fieldCount(m_bound->FieldCount()),
      m_integers(m_bound->Integers()), m_integral(m_bound->IntegerColumns())
{
    engine.m_openQuery = this;
}

TMySqlQuery::~TMySqlQuery()
{
    Release();
}

void TMySqlQuery::Release()
{
    if (!m_engine)
        return;
    if (m_result)
        m_engine->m_client->FreeResult(m_result);
    m_bound.reset();
    m_engine->m_openQuery = nullptr;
    m_engine = nullptr;
    m_onRow = false;
    m_row = nullptr;
    m_integers = nullptr;
    m_integral = nullptr;
}

bool TMySqlQuery::Next()
{
    if (!m_engine)
        return false;
    if (m_bound) {
        const int status = m_bound->Fetch();
        m_onRow = status == 0;
        if (status != 0 && status != MYSQL_NO_DATA)
            m_engine->RaiseStatementError<EQueryResult>(m_bound->Statement());
        if (status == MYSQL_NO_DATA)
            Release();
        return m_onRow;
    }
    const ClientLibrary& client = *m_engine->m_client;
    m_row = client.FetchRow(m_result);
    m_onRow = m_row != nullptr;
    if (m_row) {
        m_lengths = client.FetchLengths(m_result);
        return true;
    }
    if (client.Errno(m_engine->m_handle) != 0)
        m_engine->RaiseLastError<EQueryResult>();
    Release();
    return false;
}

QByteArrayView TMySqlQuery::Bytes(int index) const
{
    if (!HasColumn(index))
        throw EQueryResult(0, QString("brak kolumny %1 w wyniku zapytania").arg(index));
    if (m_bound)
        return m_bound->Bytes(index);
    return {m_row[index], static_cast<qsizetype>(m_lengths[index])};
}

QString TMySqlQuery::Field(int index) const
{
    return FromCp1250(Bytes(index));
}

qint64 TMySqlQuery::Integer(int index) const
{
    if (m_bound && HasColumn(index) && m_integral[index])
        return m_integers[index];
    if (const std::optional<qint64> value = ParseInteger(Bytes(index)))
        return *value;
    RaiseNoInteger(Field(index));
}

TMySqlEngine::TMySqlEngine() : m_client(std::make_unique<ClientLibrary>()) {}

TMySqlEngine::~TMySqlEngine()
{
    Disconnect();
}

Result<> TMySqlEngine::Connect(const ConnectionParameters& parameters)
{
    Disconnect();
    m_parameters = parameters;
    m_database.clear();
    m_everConnected = false;
    try {
        Open();
    } catch (const Error& error) {
        return Refuse(ErrorText(error).remove(InternalErrorPrefix));
    }
    m_everConnected = true;
    return {};
}

void TMySqlEngine::Open()
{
    const QByteArray user = ToCp1250(m_parameters.User);
    const QByteArray password = ToCp1250(m_parameters.Password);
    const QByteArray database = ToCp1250(m_database);
    const unsigned timeout = std::max(m_parameters.Timeout, 0);
    const unsigned localFiles = 0;

    m_handle = m_client->Init(nullptr);
    auto closeOnFailure = qScopeGuard([this] { Disconnect(); });
    m_client->Options(m_handle, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    m_client->Options(m_handle, MYSQL_OPT_LOCAL_INFILE, &localFiles);
    m_client->Options(m_handle, MYSQL_SET_CHARSET_NAME, "cp1250");
    const bool connected =
        m_client->RealConnect(m_handle, m_parameters.Host.toUtf8(), user, password,
                              database.isEmpty() ? nullptr : database.constData(), m_parameters.Port, nullptr, 0);
    if (!connected || !TrySend(Sql(SessionSettings)))
        RaiseLastError<EQuery>();
    closeOnFailure.dismiss();
}

std::unique_ptr<TMySqlEngine> TMySqlEngine::Twin() const
{
    auto twin = std::make_unique<TMySqlEngine>();
    if (!twin->Connect(m_parameters))
        return nullptr;
    try {
        if (!m_database.isEmpty())
            twin->SelectDatabase(m_database);
    } catch (const ESelectDatabase&) {
        return nullptr;
    }
    twin->BeforeStatement = TwinBeforeStatement;
    twin->TwinBeforeStatement = TwinBeforeStatement;
    return twin;
}

void TMySqlEngine::BeginMoment(Moment moment)
{
    if (InMoment() || m_pins > 0)
        throw Error("a read of one moment begins outside any other transaction");
    m_moment = MomentState::Unsent;
    ++m_pins;
    if (moment == Moment::Held) {
        auto unpin = qScopeGuard([this] { EndMoment(); });
        HoldMoment();
        unpin.dismiss();
    }
}

// The count reads the moment table, which waits for the write that holds it and keeps every later one waiting; the
// transaction's snapshot is taken by that read, after the last write before it was committed.
bool TMySqlEngine::HoldMoment()
{
    if (m_moment != MomentState::Unsent)
        return m_moment == MomentState::Held;
    m_moment = MomentState::Held;
    try {
        SendBeginning(Sql("begin not atomic start transaction read only; select count(*) into @moment from %s; end",
                          Sql::Trusted(MomentTable)));
    } catch (...) {
        m_moment = MomentState::Unsent;
        throw;
    }
    return true;
}

// A read that does not hold the moment table begins its transaction before its first statement; its first read
// takes the snapshot.
void TMySqlEngine::BeginUnsentMoment()
{
    if (m_moment != MomentState::Unsent)
        return;
    m_moment = MomentState::Begun;
    try {
        SendBeginning(Sql("start transaction read only"));
    } catch (...) {
        m_moment = MomentState::Unsent;
        throw;
    }
}

// The statement that begins a read of one moment is the first of its transaction, so the moment's own pin does not
// keep it from opening the connection again, nor from being sent again when it was refused as busy.
void TMySqlEngine::SendBeginning(const Sql& statement)
{
    --m_pins;
    const auto pinAgain = qScopeGuard([this] { ++m_pins; });
    Execute(statement, Retry::Always);
}

void TMySqlEngine::BeginMomentBeside()
{
    if (InMoment() || m_pins > 0)
        throw Error("a read of one moment begins outside any other transaction");
    Execute(Sql("start transaction with consistent snapshot, read only"), Retry::Always);
    m_moment = MomentState::Held;
    ++m_pins;
}

void TMySqlEngine::EndMoment()
{
    if (!InMoment())
        return;
    const bool sent = m_moment != MomentState::Unsent;
    m_moment = MomentState::None;
    --m_pins;
    if (sent)
        CleanUp(Sql("commit"));
}

void TMySqlEngine::Disconnect()
{
    if (m_openQuery)
        m_openQuery->Release();
    m_prefetched.clear();
    m_prefetchSent = false;
    m_kept.clear();
    if (m_handle)
        m_client->Close(m_handle);
    m_handle = nullptr;
}

void TMySqlEngine::SelectDatabase(const QString& name)
{
    if (!m_handle && m_everConnected)
        Open();
    if (!m_handle)
        throw ESelectDatabase(CR_SERVER_GONE_ERROR, NotConnected);
    if (m_client->SelectDb(m_handle, ToCp1250(name)) != 0)
        RaiseLastError<ESelectDatabase>();
    m_database = name;
}

template <class Exception>
void TMySqlEngine::RaiseLastError()
{
    const unsigned number = m_client->Errno(m_handle);
    const QString message = FromCp1250(m_client->ErrorMessage(m_handle));
    if (IsConnectionLost(number))
        Disconnect();
    m_busyRefusals += IsBusy(number);
    throw Exception(static_cast<int>(number), message);
}

// Closes the statement.
template <class Exception>
void TMySqlEngine::RaiseStatementError(st_mysql_stmt* statement)
{
    // An error met while the rows are read is the connection's.
    const bool own = m_client->StmtErrno(statement) != 0;
    const unsigned number = own ? m_client->StmtErrno(statement) : m_client->Errno(m_handle);
    const QString message = FromCp1250(own ? m_client->StmtError(statement) : m_client->ErrorMessage(m_handle));
    if (m_openQuery)
        m_openQuery->Release();
    else
        m_client->StmtClose(statement);
    if (IsConnectionLost(number))
        Disconnect();
    m_busyRefusals += IsBusy(number);
    throw Exception(static_cast<int>(number), message);
}

bool TMySqlEngine::TrySend(const Sql& statement)
{
    ++m_roundTrips;
    return m_client->RealQuery(m_handle, statement.Bytes().constData(), statement.Bytes().size()) == 0;
}

// What goes before any statement: the rest of the prefetched selects is read off, kept writes are sent, and a
// statement that may write turns autocommit off first where the transaction left it on.
void TMySqlEngine::BeforeSending(bool mayWrite)
{
    if (m_openQuery)
        throw EQuery(CR_COMMANDS_OUT_OF_SYNC, "poprzednie zapytanie nie zostało odczytane do końca");
    DropPrefetched();
    BeginUnsentMoment();
    SendKept();
    if (mayWrite && m_autocommitOnUntilWrite) {
        Send(AutocommitOff, Retry::WhenUnsent, false);
        m_autocommitOnUntilWrite = false;
    }
}

// The server refuses a statement to break a deadlock between the metadata locks of a select and of another session's
// "lock tables", or after a lock wait. A select or a lock statement of a session that holds neither locks nor a
// transaction has then changed nothing, so it is sent again after a pause until BusyPatience has passed; each sending
// is told to BeforeStatement; a refusal that outlasts the patience is told in Polish. Inside a transaction the refusal
// stands, for the work before it may be gone.
template <class SendIt>
void TMySqlEngine::SendWhileBusy(const Sql& statement, SendIt sendIt)
{
    const bool repeatable =
        (OnlyReads(statement.Bytes()) || LocksTables(statement.Bytes())) && !m_inTransaction && m_pins == 0;
    const auto start = std::chrono::steady_clock::now();
    for (int attempt = 1;; ++attempt) {
        if (BeforeStatement)
            BeforeStatement(statement);
        try {
            return sendIt();
        } catch (const EQuery& error) {
            if (!repeatable || !IsBusy(error.Number))
                throw;
            const auto waited = std::chrono::steady_clock::now() - start;
            if (waited >= BusyPatience)
                throw EBusy(error.Number, std::chrono::duration_cast<std::chrono::seconds>(waited));
        }
        ++m_busyRepeats;
        std::this_thread::sleep_for(BusyPause(attempt));
    }
}

void TMySqlEngine::Send(const Sql& statement, Retry retry, bool mayWrite)
{
    BeforeSending(mayWrite);
    SendWhileBusy(statement, [&] { SendOnce(statement, retry); });
}

void TMySqlEngine::SendOnce(const Sql& statement, Retry retry)
{
    const bool mayReconnect = m_everConnected && m_pins == 0;
    if (m_handle) {
        if (TrySend(statement))
            return;
        const unsigned number = m_client->Errno(m_handle);
        const bool mayRepeat = retry == Retry::Always ? IsConnectionLost(number) : number == CR_SERVER_GONE_ERROR;
        if (!mayReconnect || !mayRepeat)
            RaiseLastError<EQuery>();
        Disconnect();
    }
    if (!mayReconnect)
        throw EQuery(CR_SERVER_GONE_ERROR, NotConnected);
    Open();
    if (!TrySend(statement))
        RaiseLastError<EQuery>();
}

TMySqlQuery TMySqlEngine::ReadResult()
{
    st_mysql_res* result = m_client->UseResult(m_handle);
    if (!result)
        RaiseLastError<EQueryResult>();
    return {*this, result};
}

qint64 TMySqlEngine::Execute(const Sql& statement, Retry retry)
{
    CheckTextLimits(statement.Bytes());
    if (m_gathered) {
        if (m_autocommitOnUntilWrite) {
            Gather(AutocommitOff);
            m_autocommitOnUntilWrite = false;
        }
        Gather(statement);
        return 0;
    }
    Send(statement, retry, !OnlyReads(statement.Bytes()));
    if (m_client->FieldCount(m_handle) == 0)
        return static_cast<qint64>(m_client->AffectedRows(m_handle));
    for (TMySqlQuery rows = ReadResult(); rows.Next();) {
    }
    return 0;
}

qint64 TMySqlEngine::ExecuteAlone(const Sql& statement)
{
    if (!m_gathered)
        return Execute(statement);
    SendGathered();
    std::vector<Sql>* const gathered = std::exchange(m_gathered, nullptr);
    const auto gatherAgain = qScopeGuard([&] { m_gathered = gathered; });
    return Execute(statement);
}

void TMySqlEngine::Gather(const Sql& statement)
{
    if (BeforeStatement)
        BeforeStatement(statement);
    m_gathered->push_back(statement);
}

void TMySqlEngine::SendGathered()
{
    std::vector<Sql> statements;
    std::swap(statements, *m_gathered);
    SendCompound(statements);
}

// Inside a transaction the gathered writes wait for the next statement; outside they go at once.
void TMySqlEngine::Keep()
{
    if (!m_inTransaction)
        return SendGathered();
    std::ranges::move(*m_gathered, std::back_inserter(m_kept));
    m_gathered->clear();
}

// A failure of the kept writes fails the transaction, whoever sees it first.
void TMySqlEngine::SendKept()
{
    if (m_kept.empty())
        return;
    const std::vector<Sql> kept = std::exchange(m_kept, {});
    try {
        SendCompound(kept);
    } catch (const EQuery& error) {
        m_keptFailure = error;
        throw;
    }
}

// One statement goes as it is; several as one compound statement, which BeforeStatement has been told of already.
void TMySqlEngine::SendCompound(const std::vector<Sql>& statements)
{
    if (statements.empty())
        return;
    const std::function<void(const Sql&)> told = std::exchange(BeforeStatement, nullptr);
    const auto tellAgain = qScopeGuard([&] { BeforeStatement = told; });
    Send(statements.size() == 1 ? statements.front() : Sql("begin not atomic %s; end", Sql::Join(statements, "; ")),
         Retry::WhenUnsent, true);
    if (m_client->FieldCount(m_handle) != 0) {
        for (TMySqlQuery rows = ReadResult(); rows.Next();) {
        }
    }
}

TMySqlQuery TMySqlEngine::OpenQuery(const Sql& statement)
{
    if (m_gathered)
        SendGathered();
    const auto waiting = ShowWaiting();

    if (!m_prefetched.empty() && m_prefetched.back().Bytes() == statement.Bytes())
        return OpenPrefetched(statement);
    Send(statement, Retry::Always, !OnlyReads(statement.Bytes()));
    return ReadResult();
}

TMySqlQuery TMySqlEngine::OpenBinaryQuery(const Sql& statement)
{
    if (m_gathered)
        SendGathered();
    const auto waiting = ShowWaiting();
    BeforeSending(!OnlyReads(statement.Bytes()));
    st_mysql_stmt* prepared = nullptr;
    SendWhileBusy(statement, [&] {
        prepared = Prepare(statement);
        ++m_roundTrips;
        if (m_client->StmtExecute(prepared) != 0)
            RaiseStatementError<EQueryResult>(prepared);
    });
    auto bound = std::make_unique<BoundRow>(*m_client, prepared);
    if (bound->FieldCount() == 0)
        throw EQueryResult(0, "zapytanie nie zwraca wierszy");
    return {*this, std::move(bound)};
}

// A connection lost before the statement was prepared is replaced, as for any read outside a pinned session.
st_mysql_stmt* TMySqlEngine::Prepare(const Sql& statement)
{
    const bool mayReconnect = m_everConnected && m_pins == 0;
    for (bool first = true;; first = false) {
        if (!m_handle && mayReconnect)
            Open();
        if (!m_handle)
            throw EQuery(CR_SERVER_GONE_ERROR, NotConnected);
        st_mysql_stmt* prepared = m_client->StmtInit(m_handle);
        if (!prepared)
            RaiseLastError<EQuery>();
        ++m_roundTrips;
        if (m_client->StmtPrepare(prepared, statement.Bytes().constData(), statement.Bytes().size()) == 0)
            return prepared;
        if (!first || !mayReconnect || !IsConnectionLost(m_client->StmtErrno(prepared)))
            RaiseStatementError<EQuery>(prepared);
        m_client->StmtClose(prepared);
        Disconnect();
    }
}

void TMySqlEngine::Prefetch(const std::vector<Sql>& selects)
{
    DropPrefetched();
    m_prefetched.assign(selects.rbegin(), selects.rend());
}

// The first sends them all, told to BeforeStatement as itself; each of the others takes the next result.
TMySqlQuery TMySqlEngine::OpenPrefetched(const Sql& statement)
{
    if (m_openQuery)
        throw EQuery(CR_COMMANDS_OUT_OF_SYNC, "poprzednie zapytanie nie zostało odczytane do końca");
    if (BeforeStatement)
        BeforeStatement(statement);
    if (!m_prefetchSent) {
        std::vector<Sql> pending = std::exchange(m_prefetched, {});
        const std::vector<Sql> selects(pending.rbegin(), pending.rend());
        const std::function<void(const Sql&)> told = std::exchange(BeforeStatement, nullptr);
        const auto tellAgain = qScopeGuard([&] { BeforeStatement = told; });
        const bool mayWrite =
            !std::ranges::all_of(selects, [](const Sql& select) { return OnlyReads(select.Bytes()); });
        Send(Sql("begin not atomic %s; end", Sql::Join(selects, "; ")), Retry::WhenUnsent, mayWrite);
        m_prefetched = std::move(pending);
        m_prefetchSent = true;
    } else if (m_client->NextResult(m_handle) != 0) {
        m_prefetched.clear();
        m_prefetchSent = false;
        RaiseLastError<EQueryResult>();
    }
    m_prefetched.pop_back();
    return ReadResult();
}

// Reads what the server still has to say about the prefetched selects, up to the compound's own end.
void TMySqlEngine::DropPrefetched()
{
    m_prefetched.clear();
    if (!std::exchange(m_prefetchSent, false) || !m_handle)
        return;
    for (int status = m_client->NextResult(m_handle); status == 0; status = m_client->NextResult(m_handle)) {
        if (st_mysql_res* result = m_client->UseResult(m_handle))
            m_client->FreeResult(result);
    }
    if (m_client->Errno(m_handle) != 0)
        RaiseLastError<EQuery>();
}

qint64 TMySqlEngine::LastInsertId() const
{
    if ((m_gathered && !m_gathered->empty()) || !m_kept.empty())
        throw Error("the id of a gathered statement is not known until it is sent");
    return m_handle ? static_cast<qint64>(m_client->InsertId(m_handle)) : 0;
}

void TMySqlEngine::BeginTransaction(bool underTableLocks)
{
    if (!underTableLocks)
        Execute(AutocommitOff, Retry::Always);
    m_inTransaction = true;
    m_autocommitOnUntilWrite = underTableLocks;
}

void TMySqlEngine::CommitTransaction()
{
    const auto forget = qScopeGuard([this] { ForgetTransaction(); });
    if (m_keptFailure)
        throw *m_keptFailure;
    if (m_kept.empty()) {
        if (!m_autocommitOnUntilWrite)
            Execute(AutocommitOn);
        return;
    }
    std::vector<Sql> kept = std::exchange(m_kept, {});
    if (BeforeStatement)
        BeforeStatement(AutocommitOn);
    kept.push_back(AutocommitOn);
    SendCompound(kept);
}

void TMySqlEngine::ForgetTransaction()
{
    m_inTransaction = false;
    m_autocommitOnUntilWrite = false;
    m_kept.clear();
    m_keptFailure.reset();
}

void TMySqlEngine::CleanUp(const Sql& statement)
{
    try {
        DropPrefetched();
    } catch (const EQuery&) {
        Disconnect();
    }
    if (m_handle && !TrySend(statement))
        Disconnect();
}

GatheredWrites::GatheredWrites(TMySqlEngine& engine) : m_engine(engine)
{
    if (m_engine.m_gathered)
        throw Error("writes are already being gathered");
    m_engine.m_gathered = &m_statements;
}

// Dropped writes that would have turned autocommit off leave it to the next write.
GatheredWrites::~GatheredWrites()
{
    if (!m_statements.empty() && m_statements.front().Bytes() == AutocommitOff.Bytes() && m_engine.m_inTransaction)
        m_engine.m_autocommitOnUntilWrite = true;
    m_engine.m_gathered = nullptr;
}

void GatheredWrites::Send()
{
    m_engine.SendGathered();
    m_engine.m_gathered = nullptr;
}

void GatheredWrites::SendWithNext()
{
    m_engine.Keep();
    m_engine.m_gathered = nullptr;
}

PinnedSession::PinnedSession(TMySqlEngine& engine) : m_engine(engine)
{
    ++m_engine.m_pins;
}

PinnedSession::~PinnedSession()
{
    --m_engine.m_pins;
}

TMySqlEngine& Engine()
{
    if (!SqlEngine)
        throw EQuery(CR_SERVER_GONE_ERROR, NotConnected);
    return *SqlEngine;
}
