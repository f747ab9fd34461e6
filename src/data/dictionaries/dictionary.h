// The reads and locked writes that all dictionaries share. A dictionary states its table, its refusals, who refers to
// it and its columns, once, in its own source file:
//
//   const Dictionary<Unit> Units(
//       {.Table = "unit", .CodeTaken = "...", .Gone = "...", .InUse = "...", .UsedBy = {{"recount", "UnitId"}}},
//       {{"Code", &Unit::Code, ColumnRole::Key}, {"Name", &Unit::Name}});
//
// A writer with further steps calls these inside its own LockedWrite, which must then hold their tables as well.
#pragma once

#include "core/sql/sql.h"
#include "data/dictionaries/code_name.h"

#include <functional>

// The rows of another table that hold a record's id.
struct DictionaryReference {
    const char* Table;
    const char* Column;
    Sql Condition = {};   // when only some of them count
    QString Refusal = {}; // when this use has a text of its own
};

struct DictionaryRules {
    const char* Table;
    QString CodeTaken = {};
    QString Gone = {};
    QString InUse = {};
    std::vector<DictionaryReference> UsedBy = {};   // forbid a deletion; the first one found gives the refusal
    std::vector<DictionaryReference> Owned = {};    // are deleted with the record
    std::vector<DictionaryReference> Detached = {}; // get 0 in place of a deleted record's id
};

// The key columns together tell one record from another.
enum class ColumnRole { Changeable, Fixed, Key, ChangeableKey };

// The part of a dictionary that does not depend on the type of its records.
class DictionaryTable {
public:
    explicit DictionaryTable(DictionaryRules rules) : m_rules(std::move(rules)) {}

    bool Exists(TId id) const;
    bool Used(TId id) const;
    Result<> Delete(TId id) const;

    std::optional<CodeName> GetCodeName(TId id) const;
    // The records that meet the condition, by code, with a column or an expression as their long text.
    LookupList Lookup(const Sql& condition = {}, const char* longText = "Name") const;

protected:
    struct Value {
        const char* Column;
        ColumnRole Role;
        Sql Literal;
    };
    using Values = std::vector<Value>;

    Result<> CheckKey(const Values& values, TId exceptId) const;
    TId InsertValues(const Values& values, const Sql& extra) const;
    Result<TId> CheckAndInsert(const std::function<Values()>& values, const Sql& extra) const;
    Result<> CheckAndUpdate(TId id, const std::function<Values()>& values) const;
    // The id is the first column of each row.
    TMySqlQuery Open(const std::vector<const char*>& columns, const Sql& tail) const;

private:
    Sql Table() const;
    Sql DeleteLocks() const;
    const DictionaryReference* FindUse(TId id) const;

    DictionaryRules m_rules;
};

// Ties a column to a field: a text, an integer, a bool, an enum or an EnumSet.
template <class Record>
struct DictionaryColumn {
    template <class Field>
    DictionaryColumn(const char* name, Field Record::*field, ColumnRole role = ColumnRole::Changeable)
        : Name(name), Role(role)
    {
        Literal = [field](const Record& record) {
            if constexpr (std::is_same_v<Field, QString>)
                return Sql("'%s'", record.*field);
            else if constexpr (SqlInteger<Field>)
                return Sql("%d", record.*field);
            else
                return Sql("%d", (record.*field).Mask());
        };
        Read = [field](Record& record, const TMySqlQuery& query, int index) {
            if constexpr (std::is_same_v<Field, QString>)
                record.*field = query.Field(index);
            else if constexpr (SqlInteger<Field>)
                record.*field = static_cast<Field>(query.Integer(index));
            else
                record.*field = Field::FromMask(query.Integer(index));
        };
    }

    const char* Name;
    ColumnRole Role;
    std::function<Sql(const Record&)> Literal;
    std::function<void(Record&, const TMySqlQuery&, int index)> Read;
};

// A record is a struct with an `Id`. Its fields without a column are read as their defaults.
template <class Record>
class Dictionary : public DictionaryTable {
public:
    Dictionary(DictionaryRules rules, std::vector<DictionaryColumn<Record>> columns)
        : DictionaryTable(std::move(rules)), m_columns(std::move(columns))
    {
    }

    // Refuses a new record whose key is taken; for a writer whose own checks must come after this one.
    Result<> CheckNew(const Record& record) const { return CheckKey(ValuesOf(record), 0); }
    // Without a lock or a check.
    TId InsertRow(const Record& record) const { return InsertValues(ValuesOf(record), {}); }

    // `extra` assigns the columns that have no field.
    Result<TId> Insert(const Record& record, const Sql& extra = {}) const
    {
        return CheckAndInsert([&] { return ValuesOf(record); }, extra);
    }

    // Writes the changeable columns only.
    Result<> Update(const Record& record) const
    {
        return CheckAndUpdate(record.Id, [&] { return ValuesOf(record); });
    }

    std::optional<Record> Get(TId id) const { return First(Sql("Id=%d", id)); }

    std::optional<Record> First(const Sql& condition, const char* order = "Id") const
    {
        const std::vector<Record> found = List(condition, order);
        return found.empty() ? std::nullopt : std::optional(found.front());
    }

    std::vector<Record> List(const Sql& condition = {}, const char* order = "Id") const
    {
        std::vector<const char*> names;
        for (const auto& column : m_columns)
            names.push_back(column.Name);

        std::vector<Record> records;
        const Sql tail = Sql("%s order by %s", Where({condition}), Sql::Trusted(order));
        for (TMySqlQuery query = Open(names, tail); query.Next();) {
            Record& record = records.emplace_back();
            record.Id = query.Integer(0);
            for (int index = 0; const auto& column : m_columns)
                column.Read(record, query, ++index);
        }
        return records;
    }

private:
    Values ValuesOf(const Record& record) const
    {
        Values values;
        for (const auto& column : m_columns)
            values.push_back({column.Name, column.Role, column.Literal(record)});
        return values;
    }

    std::vector<DictionaryColumn<Record>> m_columns;
};
