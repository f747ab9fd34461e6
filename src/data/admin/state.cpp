#include "data/admin/state.h"

#include "core/dates.h"
#include "core/sql/engine.h"
#include "core/sql/locked_write.h"
#include "core/sql/sql.h"
#include "core/text_hash.h"

#include <map>

namespace {

using StateKeys::Checksum;

using RowKey = std::pair<int, qint64>;

// The table as one read gives it: the values by key, and the stored checksum apart.
struct StateRows {
    bool Loaded = false;
    std::map<RowKey, qint64> Values;
    std::optional<qint64> Stored;

    qint32 Computed() const
    {
        QByteArray values;
        for (const auto& [key, value] : Values)
            values.append(',').append(QByteArray::number(value));
        const quint64 hash = ComputeHash64(~quint64{0}, values);
        return static_cast<qint32>((hash >> 32) | hash);
    }
    bool Agree() const { return !Stored || *Stored == Computed(); }
};

StateRows ReadRows(const QString& tablePrefix = {})
{
    StateRows rows{.Loaded = true};
    const Sql select("select Id,Sub,Value from %s", Sql::Trusted(tablePrefix + "state"));
    for (const auto& [id, sub, value] : SelectAll<int, qint64, qint64>(select)) {
        if (id == Checksum.Id && sub == Checksum.Sub)
            rows.Stored = value;
        else
            rows.Values[{id, sub}] = value;
    }
    return rows;
}

// Within a locked transaction the rows are read once and kept, and every write here keeps them up to date; the
// checksum of new values is then computed from them, without reading the table again.
template <class Use>
auto WithRows(Use use)
{
    if (StateRows* kept = LockedTransactionCache<StateRows>()) {
        if (!kept->Loaded)
            *kept = ReadRows();
        return use(*kept);
    }
    StateRows rows = ReadRows();
    return use(rows);
}

// The changed rows and the new checksum, in one statement.
void WriteRows(StateRows& rows, const std::vector<RowKey>& changed)
{
    std::vector<Sql> values;
    for (const RowKey& key : changed)
        values.push_back(Sql("(%d,%d,%d)", key.first, key.second, rows.Values.at(key)));
    if (rows.Stored) {
        rows.Stored = rows.Computed();
        values.push_back(Sql("(%d,%d,%d)", Checksum.Id, Checksum.Sub, *rows.Stored));
    }
    if (!values.empty())
        Execute("insert into state (Id,Sub,Value) values %s on duplicate key update Value=values(Value)",
                Sql::Join(values, ","));
}

// `change` sets values in the rows and returns the keys of those it set.
void GuardedWrite(const std::function<std::vector<RowKey>(StateRows&)>& change)
{
    OrThrow(LockedWrite("state write", [&]() -> Result<> {
        return WithRows([&](StateRows& rows) -> Result<> {
            if (!rows.Agree())
                return Refuse("Baza danych stracila integralność");
            WriteRows(rows, change(rows));
            return {};
        });
    }));
}

RowKey KeyOf(StateKey key)
{
    return {key.Id, key.Sub};
}

std::optional<qint64> ValueIn(const StateRows& rows, StateKey key)
{
    const auto found = rows.Values.find(KeyOf(key));
    return found != rows.Values.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace

std::optional<qint64> GetStateValue(StateKey key)
{
    if (LockedTransactionCache<StateRows>())
        return WithRows([&](const StateRows& rows) { return ValueIn(rows, key); });
    return SelectOne<qint64>("select Value from state where Id=%d and Sub=%d", key.Id, key.Sub);
}

std::map<qint64, qint64> GetStateGroup(int group)
{
    std::map<qint64, qint64> values;
    if (LockedTransactionCache<StateRows>()) {
        WithRows([&](const StateRows& rows) {
            for (auto row = rows.Values.lower_bound({group, 0}); row != rows.Values.end() && row->first.first == group;
                 ++row)
                values[row->first.second] = row->second;
        });
        return values;
    }
    for (const auto& [sub, value] : SelectAll<qint64, qint64>("select Sub,Value from state where Id=%d", group))
        values[sub] = value;
    return values;
}

namespace {

bool BringsStateRows(const std::vector<Sql>& expressions)
{
    const StateRows* kept = LockedTransactionCache<StateRows>();
    return kept && !kept->Loaded && !expressions.empty();
}

} // namespace

Sql ScalarsWithStateRowsSelect(const std::vector<Sql>& expressions)
{
    return BringsStateRows(expressions) ? Sql("select Id,Sub,Value,%s from state", Sql::Join(expressions, ","))
                                        : Sql("select %s", Sql::Join(expressions, ","));
}

std::vector<qint64> SelectScalarsWithStateRows(const std::vector<Sql>& expressions)
{
    if (!BringsStateRows(expressions))
        return SelectScalars(expressions);
    StateRows rows{.Loaded = true};
    std::vector<qint64> scalars;
    for (TMySqlQuery row = Engine().OpenQuery(ScalarsWithStateRowsSelect(expressions)); row.Next();) {
        const RowKey key{static_cast<int>(row.Integer(0)), row.Integer(1)};
        if (key == KeyOf(Checksum))
            rows.Stored = row.Integer(2);
        else
            rows.Values[key] = row.Integer(2);
        if (scalars.empty()) {
            for (int column = 3; column < row.FieldCount(); ++column)
                scalars.push_back(row.Integer(column));
        }
    }
    *LockedTransactionCache<StateRows>() = std::move(rows);
    return scalars.empty() ? SelectScalars(expressions) : scalars;
}

void SetStateValue(StateKey key, qint64 value)
{
    if (GetStateValue(key) == value)
        return;
    GuardedWrite([&](StateRows& rows) {
        rows.Values[KeyOf(key)] = value;
        return std::vector{KeyOf(key)};
    });
}

void ResetCounterGroup(int group)
{
    GuardedWrite([&](StateRows& rows) {
        std::vector<RowKey> changed;
        for (auto& [key, value] : rows.Values) {
            if (key.first == group) {
                value = 1;
                changed.push_back(key);
            }
        }
        return changed;
    });
}

qint64 NextSeriesNumber(StateKey counter)
{
    qint64 number = 0;
    GuardedWrite([&](StateRows& rows) {
        number = ValueIn(rows, counter).value_or(1);
        rows.Values[KeyOf(counter)] = number + 1;
        return std::vector{KeyOf(counter)};
    });
    return number;
}

qint32 ComputeStateChecksum()
{
    return WithRows([](const StateRows& rows) { return rows.Computed(); });
}

bool VerifyStateIntegrity()
{
    const auto verified = LockedWrite("state write", []() -> Result<bool> {
        return WithRows([](StateRows& rows) -> Result<bool> {
            if (!rows.Stored) {
                rows.Stored = rows.Computed();
                WriteRows(rows, {});
            }
            return rows.Agree();
        });
    });
    return verified.value_or(false);
}

bool StateChecksumHolds(const QString& tablePrefix)
{
    return ReadRows(tablePrefix).Agree();
}

void ResetStateChecksum(qint64 version)
{
    OrThrow(LockedWrite("state write", [&]() -> Result<> {
        Execute("delete from state where Id=%d and Sub=%d", Checksum.Id, Checksum.Sub);
        Execute("insert into state set Id=%d, Sub=%d, Value=%d on duplicate key update Value=values(Value)",
                StateKeys::Version.Id, StateKeys::Version.Sub, version);
        if (StateRows* kept = LockedTransactionCache<StateRows>()) {
            kept->Stored.reset();
            kept->Values[KeyOf(StateKeys::Version)] = version;
        }
        return {};
    }));
}

TDay GetSystemDate()
{
    const std::optional<qint64> stored = GetStateValue(StateKeys::SystemDate);
    return stored ? *stored : Today();
}

int GetSystemYear()
{
    return YearOf(GetSystemDate());
}

void SetSystemDate(TDay date)
{
    SetStateValue(StateKeys::SystemDate, date);
}
