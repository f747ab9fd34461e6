// A read of one moment of the firm: whatever statements and connections it takes, it sees each write whole or not at
// all, and no figure that it sums is of two moments.
#pragma once

#include "core/sql/engine.h"

#include <chrono>
#include <thread>
#include <type_traits>

// Every locked write locks this table before its own tables, for write, and a read of one moment reads it first:
// while a read holds it, no write is committed, and a write that waits for it holds nothing yet that the read or its
// parts on other connections could wait for. Its name sorts before every other table's, for the server takes the
// locks of a list in that order. It holds no rows.
inline constexpr char MomentTable[] = "_moment";

// While it lives, this connection reads one moment in a read-only transaction, and so does every connection that
// ReadBeside or ReadInParts opens for it meanwhile (core/sql/read_beside.h). Writers of other workstations wait
// meanwhile, so it is for a read and nothing else: no dialog, no write. Inside another it joins that one; inside a
// locked write, which sees only its own tables' state anyway, it does nothing.
class OneMoment {
public:
    enum class Reads : quint8 {
        // Connections beside may join it: it holds the moment table, and so keeps writers waiting, from its start,
        // also when it joins a lazy one that has not yet sent a statement.
        Beside,
        // On this connection only.
        Alone,
        // Holds the moment table only once a connection beside is asked for before its first statement; otherwise
        // its statements hold the tables that they read, which a writer may be waiting for already, so that a read
        // and a writer can meet in a deadlock: only for a read that is repeated then, as ReadAtOneMoment does.
        Lazily,
    };
    explicit OneMoment(Reads reads = Reads::Beside);
    OneMoment(const OneMoment&) = delete;
    OneMoment& operator=(const OneMoment&) = delete;
    ~OneMoment();

    // Whether this one began the moment rather than joined one.
    bool IsOutermost() const { return m_engine != nullptr; }

private:
    TMySqlEngine* m_engine = nullptr; // when this one began the moment
};

namespace SqlDetail {
bool IsBusyRefusal(const std::exception& error);
std::chrono::milliseconds MomentPause(int attempt);
} // namespace SqlDetail

// Runs `read` at one moment, lazily. A deadlock or a lock wait that refuses one of its statements has spoilt the whole
// read, so the outermost read is run again, after a pause, until the refusals have gone on for BusyPatience.
template <class Read>
std::invoke_result_t<Read> ReadAtOneMoment(Read read)
{
    const auto start = std::chrono::steady_clock::now();
    for (int attempt = 1;; ++attempt) {
        bool outermost = false;
        try {
            const OneMoment moment(OneMoment::Reads::Lazily);
            outermost = moment.IsOutermost();
            return read();
        } catch (const EQuery& error) {
            const auto waited = std::chrono::steady_clock::now() - start;
            if (!outermost || !SqlDetail::IsBusyRefusal(error))
                throw;
            if (waited >= BusyPatience)
                throw EBusy(error.Number, std::chrono::duration_cast<std::chrono::seconds>(waited));
        }
        std::this_thread::sleep_for(SqlDetail::MomentPause(attempt));
    }
}

// A read of one moment on this connection alone, for as long as it takes, that keeps writers of other workstations
// waiting only for the statement that it is reading: LetGo gives up the tables read so far, and the snapshot stays.
// So a long read takes no lock while it waits for one, and cannot meet a writer in a deadlock. Not inside another
// transaction.
class LoneMoment {
public:
    LoneMoment();
    LoneMoment(const LoneMoment&) = delete;
    LoneMoment& operator=(const LoneMoment&) = delete;
    ~LoneMoment();

    void LetGo();

private:
    TMySqlEngine& m_engine;
};
