#include "data/admin/state.h"

#include "core/dates.h"
#include "core/sql/sql.h"
#include "core/text_hash.h"

namespace {

using StateKeys::Checksum;

struct Checksums {
    std::optional<qint64> Stored;
    qint32 Computed = 0;

    bool Agree() const { return !Stored || *Stored == Computed; }
};

Checksums ReadChecksums(const QString& tablePrefix = {})
{
    Checksums checksums;
    QByteArray values;
    const Sql select("select Id,Sub,Value from %s order by Id,Sub", Sql::Trusted(tablePrefix + "state"));
    for (auto rows = Engine().OpenQuery(select); rows.Next();) {
        if (rows.Integer(0) == Checksum.Id && rows.Integer(1) == Checksum.Sub)
            checksums.Stored = rows.Integer(2);
        else
            values.append(',').append(rows.Bytes(2));
    }
    const quint64 hash = ComputeHash64(~quint64{0}, values);
    checksums.Computed = static_cast<qint32>((hash >> 32) | hash);
    return checksums;
}

void WriteRow(StateKey key, qint64 value)
{
    Execute("insert into state set Id=%d, Sub=%d, Value=%d on duplicate key update Value=values(Value)", key.Id,
            key.Sub, value);
}

void GuardedWrite(const std::function<void()>& write)
{
    OrThrow(LockedWrite("state write", [&]() -> Result<> {
        const Checksums before = ReadChecksums();
        if (!before.Agree())
            return Refuse("Baza danych stracila integralność");
        write();
        if (before.Stored)
            WriteRow(Checksum, ComputeStateChecksum());
        return {};
    }));
}

} // namespace

std::optional<qint64> GetStateValue(StateKey key)
{
    return SelectOne<qint64>("select Value from state where Id=%d and Sub=%d", key.Id, key.Sub);
}

void SetStateValue(StateKey key, qint64 value)
{
    if (GetStateValue(key) != value)
        GuardedWrite([&] { WriteRow(key, value); });
}

void ResetCounterGroup(int group)
{
    GuardedWrite([&] { Execute("update state set Value=1 where Id=%d", group); });
}

qint64 NextSeriesNumber(StateKey counter)
{
    qint64 number = 0;
    GuardedWrite([&] {
        number = GetStateValue(counter).value_or(1);
        WriteRow(counter, number + 1);
    });
    return number;
}

qint32 ComputeStateChecksum()
{
    return ReadChecksums().Computed;
}

bool VerifyStateIntegrity()
{
    const auto verified = LockedWrite("state write", []() -> Result<bool> {
        const Checksums checksums = ReadChecksums();
        if (!checksums.Stored)
            WriteRow(Checksum, checksums.Computed);
        return checksums.Agree();
    });
    return verified.value_or(false);
}

bool StateChecksumHolds(const QString& tablePrefix)
{
    return ReadChecksums(tablePrefix).Agree();
}

void ResetStateChecksum(qint64 version)
{
    OrThrow(LockedWrite("state write", [&]() -> Result<> {
        Execute("delete from state where Id=%d and Sub=%d", Checksum.Id, Checksum.Sub);
        WriteRow(StateKeys::Version, version);
        return {};
    }));
}

TDay GetSystemDate()
{
    return GetStateValue(StateKeys::SystemDate).value_or(Today());
}

int GetSystemYear()
{
    return YearOf(GetSystemDate());
}

void SetSystemDate(TDay date)
{
    SetStateValue(StateKeys::SystemDate, date);
}
