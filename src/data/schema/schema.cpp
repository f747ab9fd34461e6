#include "data/schema/schema.h"

#include "core/sql/sql.h"

#include <algorithm>

namespace {

struct FurtherIndex {
    std::string_view Table;
    const char* Columns;
};

// These are no part of the structure: adding one needs no new version and changes no backup.
constexpr FurtherIndex FurtherIndexes[] = {
    {"barcode", "Code"},
    {"bookcontent", "InvoiceId"},
    {"commision", "VocabularyId"},
    {"content", "VocabularyId"},
    {"detail", "FlowId"},
    {"document", "DocDate"},
    {"document", "RegDate"},
    {"exprice", "AgentId"},
    {"flow", "PartId"},
    {"flow", "VocabularyId,DocumentId"},
    {"invoice", "AgentId"},
    {"invoice", "CorectedId"},
    {"invoice", "PrevInvoiceId"},
    {"invoicecontent", "VocabularyId"},
    {"limitcontent", "VocabularyId"},
    {"remanent", "DetailId"},
    {"reservationwait", "CommisionId"},
    {"reservationwait", "ExCommisionId"},
    {"reservationwait", "ExOrderId"},
    {"reservationwait", "OrderId"},
    {"reservationwait", "VocabularyId"},
};

Sql KeyDefinition(const FurtherIndex& index)
{
    return Sql("key (%s)", Sql::Trusted(index.Columns));
}

void CreateTable(const SchemaTable& table, const QString& prefix)
{
    std::vector<Sql> definitions;
    for (const SchemaColumn& column : table.Columns)
        definitions.push_back(Sql("%s %s", Sql::Trusted(column.Name), Sql::Trusted(column.Definition)));
    definitions.push_back(Sql::Trusted(table.Keys));
    for (const FurtherIndex& index : FurtherIndexes) {
        if (index.Table == table.Name)
            definitions.push_back(KeyDefinition(index));
    }
    Execute("create table %s ( %s ) engine=InnoDB%s", TableName(table, prefix), Sql::Join(definitions, ", "),
            Sql(TableCharacterSet));
}

} // namespace

Sql TableName(const SchemaTable& table, const QString& prefix)
{
    return Sql::Trusted(prefix + table.Name);
}

Sql ColumnList(const SchemaTable& table)
{
    std::vector<Sql> names;
    for (const SchemaColumn& column : table.Columns)
        names.push_back(Sql::Trusted(column.Name));
    return Sql::Join(names, ",");
}

void CreateAllTables(const QString& prefix, const SchemaProgress& progress)
{
    DropAllTables(prefix);
    qint64 done = 0;
    for (const SchemaTable& table : SchemaTables()) {
        CreateTable(table, prefix);
        progress(++done, std::ssize(SchemaTables()));
    }
}

void DropAllTables(const QString& prefix)
{
    std::vector<Sql> names;
    for (const SchemaTable& table : SchemaTables())
        names.push_back(TableName(table, prefix));
    Execute("drop table if exists %s", Sql::Join(names, ","));
}

void AddMissingIndexes()
{
    const auto present = SelectAll<QString, QString>(
        "select table_name,group_concat(column_name order by seq_in_index) from information_schema.statistics"
        " where table_schema=database() group by table_name,index_name");
    for (const FurtherIndex& index : FurtherIndexes) {
        const QString table = index.Table.data();
        if (std::ranges::find(present, std::tuple(table, QString(index.Columns))) == present.end())
            Execute("alter table %s add %s", Sql::Trusted(table), KeyDefinition(index));
    }
}
