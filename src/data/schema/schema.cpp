#include "data/schema/schema.h"

#include "core/sql/sql.h"

#include <QSet>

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
    {"document", "DocType,RegDate"},
    {"document", "RegDate"},
    {"document", "StockId,DocType,RegDate"},
    {"exinvoice", "AgentId,Code"},
    {"exinvoice", "RegDate"},
    {"exinvoice", "VatDate"},
    {"exinvoicecontent", "ExInvoiceId"},
    {"exprice", "AgentId"},
    {"flow", "DocumentId,ReferenceId,VocabularyId,DisposedCount,Price"},
    {"flow", "DocumentId,VocabularyId,Count,Price,Difference"},
    {"flow", "Id,Count"},
    {"flow", "Kind,ReferenceId,DisposedCount"},
    {"flow", "PartId"},
    {"flow", "VocabularyId,DocumentId"},
    {"intrastat", "UeinvoiceId"},
    {"invoice", "AgentId"},
    {"invoice", "CorectedId"},
    {"invoice", "InvoiceType,RegDate,Id,CorectedId,AgentId,Number,Code,DocDate,CorNeed,PrevInvoiceId"},
    {"invoice", "PrevInvoiceId"},
    {"invoice", "VatDate"},
    {"invoicecontent", "InvoiceId,Brutto"},
    {"invoicecontent", "InvoiceId,VatId,Count,Price,Discount,Brutto"},
    {"invoicecontent", "InvoiceId,VocabularyId,Count,Price,Discount,Value"},
    {"invoicecontent", "VocabularyId"},
    {"limitcontent", "VocabularyId"},
    {"operationflow", "EmployerId"},
    {"operationflow", "EngineId"},
    {"operationflow", "FlowId,EmployerCount"},
    {"operationout", "CommisionId"},
    {"operationout", "DefectId"},
    {"operationout", "EngineId"},
    {"operationout", "OprRepeatId"},
    {"payment", "CashBoxRptId"},
    {"paymentcontent", "InvoiceId,Which,Value"},
    {"remanent", "DetailId"},
    {"reservationwait", "CommisionId"},
    {"reservationwait", "ExCommisionId"},
    {"reservationwait", "ExOrderId"},
    {"reservationwait", "OrderId"},
    {"reservationwait", "VocabularyId"},
    {"ueinvoice", "GetDate"},
    {"ueinvoice", "RegDate"},
    {"ueinvoicecontent", "UeinvoiceId"},
};

QString KeyDefinition(const FurtherIndex& index)
{
    return QString("key (%1)").arg(index.Columns);
}

// A table's keys, each as written, with the indexes that only add speed.
QStringList KeysOf(const SchemaTable& table)
{
    QStringList keys;
    QString key;
    int depth = 0;
    for (const QChar character : QString(table.Keys) + ',') {
        depth += character == '(' ? 1 : character == ')' ? -1 : 0;
        if (character != ',' || depth > 0) {
            key += character;
        } else if (!key.trimmed().isEmpty()) {
            keys << key.trimmed();
            key.clear();
        }
    }
    for (const FurtherIndex& index : FurtherIndexes) {
        if (index.Table == table.Name)
            keys << KeyDefinition(index);
    }
    return keys;
}

bool IsPrimary(const QString& key)
{
    return key.startsWith("primary key");
}

// The table of the version comes first: once it is gone, the database counts as empty and is offered for creation
// again, should the work stop half way. The record of an upgrade left unfinished goes with it: the new database has
// nothing to resume.
std::vector<Sql> TablesThatExist(const QString& prefix)
{
    const auto names = SelectAll<QString>("show tables");
    const QSet<QString> existing(names.begin(), names.end());
    std::vector<const SchemaTable*> tables;
    for (const SchemaTable& table : SchemaTables()) {
        if (existing.contains(prefix + table.Name))
            tables.push_back(&table);
    }
    std::ranges::stable_partition(tables, [](const SchemaTable* table) { return QString(table->Name) == "state"; });
    std::vector<Sql> tableNames;
    for (const SchemaTable* table : tables)
        tableNames.push_back(TableName(*table, prefix));
    if (prefix.isEmpty() && existing.contains(UpgradeProgressTable))
        tableNames.insert(tableNames.begin() + (tables.empty() ? 0 : 1), Sql::Trusted(UpgradeProgressTable));
    return tableNames;
}

} // namespace

void CreateTable(const SchemaTable& table, const QString& prefix, SecondaryKeys secondaryKeys)
{
    std::vector<Sql> definitions;
    for (const SchemaColumn& column : table.Columns)
        definitions.push_back(Sql("%s %s", Sql::Trusted(column.Name), Sql::Trusted(column.Definition)));
    for (const QString& key : KeysOf(table)) {
        if (secondaryKeys == SecondaryKeys::WithTable || IsPrimary(key))
            definitions.push_back(Sql::Trusted(key));
    }
    Execute("create table %s ( %s ) engine=InnoDB%s", TableName(table, prefix), Sql::Join(definitions, ", "),
            Sql(TableCharacterSet));
}

void AddSecondaryKeys(const SchemaTable& table, const QString& prefix)
{
    std::vector<Sql> additions;
    for (const QString& key : KeysOf(table)) {
        if (!IsPrimary(key))
            additions.push_back(Sql("add %s", Sql::Trusted(key)));
    }
    if (!additions.empty())
        Execute("alter table %s %s", TableName(table, prefix), Sql::Join(additions, ","));
}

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
    // A table takes about as long to drop as to create, or longer when it holds rows, so each is a step of the bar;
    // they go a few at a time, which is quicker than one by one.
    constexpr qsizetype DropsAtOnce = 10;
    const std::vector<Sql> old = TablesThatExist(prefix);
    const qint64 total = std::ssize(old) + std::ssize(SchemaTables());
    qint64 done = 0;
    for (qsizetype first = 0; first < std::ssize(old); first += DropsAtOnce) {
        const std::vector<Sql> names(old.begin() + first,
                                     old.begin() + std::min<qsizetype>(first + DropsAtOnce, std::ssize(old)));
        Execute("drop table if exists %s", Sql::Join(names, ","));
        done += std::ssize(names);
        progress(done, total);
    }
    for (const SchemaTable& table : SchemaTables()) {
        CreateTable(table, prefix, SecondaryKeys::WithTable);
        progress(++done, total);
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
            Execute("alter table %s add %s", Sql::Trusted(table), Sql::Trusted(KeyDefinition(index)));
    }
}
