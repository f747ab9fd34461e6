#include "data/dictionaries/dictionary.h"

#include <QStringList>

namespace {

bool IsKey(ColumnRole role)
{
    return role == ColumnRole::Key || role == ColumnRole::ChangeableKey;
}

bool IsChangeable(ColumnRole role)
{
    return role == ColumnRole::Changeable || role == ColumnRole::ChangeableKey;
}

Sql Equation(const char* column, const Sql& literal)
{
    return Sql("%s=%s", Sql::Trusted(column), literal);
}

Sql RowsOf(const DictionaryReference& reference, TId id)
{
    return Where({Equation(reference.Column, Sql("%d", id)), reference.Condition});
}

} // namespace

bool DictionaryTable::Exists(TId id) const
{
    return ::Exists("select Id from %s where Id=%d", Table(), id);
}

bool DictionaryTable::Used(TId id) const
{
    return FindUse(id) != nullptr;
}

Result<> DictionaryTable::Delete(TId id) const
{
    return LockedWrite(DeleteLocks(), [&]() -> Result<> {
        if (const DictionaryReference* use = FindUse(id))
            return Refuse(use->Refusal.isEmpty() ? m_rules.InUse : use->Refusal);
        for (const DictionaryReference& rows : m_rules.Owned)
            Execute("delete from %s%s", Sql::Trusted(rows.Table), RowsOf(rows, id));
        for (const DictionaryReference& rows : m_rules.Detached)
            Execute("update %s set %s=0%s", Sql::Trusted(rows.Table), Sql::Trusted(rows.Column), RowsOf(rows, id));
        Execute("delete from %s where Id=%d", Table(), id);
        return {};
    });
}

std::optional<CodeName> DictionaryTable::GetCodeName(TId id) const
{
    return SelectOne<CodeName>("select Code,Name from %s where Id=%d", Table(), id);
}

LookupList DictionaryTable::Lookup(const Sql& condition, const char* longText) const
{
    return SelectAll<LookupItem>("select Id,Code,%s from %s%s order by Code", Sql::Trusted(longText), Table(),
                                 Where({condition}));
}

Result<> DictionaryTable::CheckKey(const Values& values, TId exceptId) const
{
    std::vector<Sql> key;
    for (const Value& value : values) {
        if (IsKey(value.Role))
            key.push_back(Equation(value.Column, value.Literal));
    }
    if (!key.empty() && ::Exists("select Id from %s%s and Id<>%d", Table(), Where(key), exceptId))
        return Refuse(m_rules.CodeTaken);
    return {};
}

TId DictionaryTable::InsertValues(const Values& values, const Sql& extra) const
{
    std::vector<Sql> assignments{extra};
    for (const Value& value : values)
        assignments.push_back(Equation(value.Column, value.Literal));
    return Insert("insert into %s set %s", Table(), Sql::Join(assignments, ","));
}

// The values are made inside the locked write, so that a text which cannot be stored becomes a refusal.
Result<TId> DictionaryTable::CheckAndInsert(const std::function<Values()>& values, const Sql& extra) const
{
    return LockedWrite(Sql("%s write", Table()), [&]() -> Result<TId> {
        const Values row = values();
        OrThrow(CheckKey(row, 0));
        return InsertValues(row, extra);
    });
}

Result<> DictionaryTable::CheckAndUpdate(TId id, const std::function<Values()>& values) const
{
    return LockedWrite(Sql("%s write", Table()), [&]() -> Result<> {
        if (!Exists(id))
            return Refuse(m_rules.Gone);

        Values changed = values();
        std::erase_if(changed, [](const Value& value) { return !IsChangeable(value.Role); });
        OrThrow(CheckKey(changed, id));

        std::vector<Sql> assignments;
        for (const Value& value : changed)
            assignments.push_back(Equation(value.Column, value.Literal));
        Execute("update %s set %s where Id=%d", Table(), Sql::Join(assignments, ","), id);
        return {};
    });
}

TMySqlQuery DictionaryTable::Open(const std::vector<const char*>& columns, const Sql& tail) const
{
    Sql list("Id");
    for (const char* column : columns)
        list += Sql(",%s", Sql::Trusted(column));
    return Engine().OpenQuery(Sql("select %s from %s%s", list, Table(), tail));
}

Sql DictionaryTable::Table() const
{
    return Sql::Trusted(m_rules.Table);
}

// The server takes each table once. Even the tables that are only read are locked for write, as every list locks them.
Sql DictionaryTable::DeleteLocks() const
{
    QStringList tables{m_rules.Table};
    for (const auto* references : {&m_rules.UsedBy, &m_rules.Owned, &m_rules.Detached}) {
        for (const DictionaryReference& rows : *references)
            tables << rows.Table;
    }
    tables.sort();
    tables.removeDuplicates();
    return Sql::Trusted(tables.join(" write,") + " write");
}

const DictionaryReference* DictionaryTable::FindUse(TId id) const
{
    for (const DictionaryReference& use : m_rules.UsedBy) {
        if (::Exists("select 1 from %s%s", Sql::Trusted(use.Table), RowsOf(use, id)))
            return &use;
    }
    return nullptr;
}
