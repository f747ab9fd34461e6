#include "data/schema/backup.h"

#include "core/numbers.h"
#include "core/session.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/documents/ledger/ledger_invariants.h"
#include "data/schema/backup_file.h"
#include "data/schema/structure_lock.h"
#include "data/schema/table_swap.h"
#include "data/schema/upgrade.h"

#include <QScopeGuard>

namespace {

constexpr qsizetype BatchBytes = 1 << 20;
// A header at or above this is not a later program's but some other file's.
constexpr qint64 ImplausibleVersion = PackVersion(80, 0, 0);

qint64 ReadVersion(BackupReader& reader)
{
    const qint64 version = reader.ReadHeader();
    if (version == ProgramVersion || IsUpgradeVersion(version))
        return version;
    if (version > ProgramVersion && version < ImplausibleVersion)
        throw ENewerBackup(version);
    throw EBadBackup();
}

// Reads one row and keeps only its integers.
void SkimRow(BackupReader& reader, const SchemaTable& table, qint64 version, std::vector<qint64>& integers)
{
    integers.clear();
    for (const SchemaColumn& column : table.Columns) {
        if (!ExistsInVersion(column, version))
            continue;
        if (column.Kind == StorageKind::Text)
            reader.ReadText();
        else
            integers.push_back(reader.ReadInteger());
    }
}

const Sql& Comma()
{
    static const Sql comma = Sql::Trusted(",");
    return comma;
}

// Appends one row in parentheses. A batch is a megabyte of these, so they are written straight into it.
void AppendValues(Sql& rows, BackupReader& reader, const SchemaTable& table, qint64 version)
{
    static const Sql open = Sql::Trusted("(");
    static const Sql close = Sql::Trusted(")");
    for (bool first = true; const SchemaColumn& column : table.Columns) {
        rows += first ? open : Comma();
        first = false;
        if (!ExistsInVersion(column, version))
            rows += Sql::Trusted(column.RestoreDefault);
        else if (column.Kind == StorageKind::Text)
            rows += Sql("'%s'", reader.ReadText());
        else
            rows += Sql("%d", reader.ReadInteger());
    }
    rows += close;
}

// The message leaves the statement out: it would show password hashes and PINs.
void Stage(const SchemaTable& table, const std::function<void()>& statement)
{
    try {
        statement();
    } catch (const EQuery& error) {
        throw Error(QString("Nie można odtworzyć tabeli \"%1\".\n%2").arg(table.Name, ErrorText(error)));
    }
}

// A table of more than one batch gets its secondary keys after its rows.
void StageTable(BackupReader& reader, const SchemaTable& table, qint64 version, const SchemaProgress& progress)
{
    bool more = ExistsInVersion(table, version) && reader.NextRow();
    if (!more) {
        CreateTable(table, StagedPrefix, SecondaryKeys::WithTable);
        return;
    }
    bool keysLater = false;
    for (bool first = true; more; first = false) {
        Sql rows;
        AppendValues(rows, reader, table, version);
        while ((more = reader.NextRow()) && rows.Bytes().size() < BatchBytes) {
            rows += Comma();
            AppendValues(rows, reader, table, version);
        }
        if (first) {
            keysLater = more;
            CreateTable(table, StagedPrefix, keysLater ? SecondaryKeys::AddedLater : SecondaryKeys::WithTable);
        }
        Stage(table, [&] {
            Execute("insert into %s (%s) values %s", TableName(table, StagedPrefix), ColumnList(table), rows);
        });
        progress(reader.Position(), reader.Size());
    }
    if (keysLater)
        Stage(table, [&] { AddSecondaryKeys(table, StagedPrefix); });
}

// Returns the backup's version.
qint64 StageBackup(QIODevice& device, const SchemaProgress& progress)
{
    BackupReader reader(device);
    const qint64 version = ReadVersion(reader);
    DropAllTables(StagedPrefix);
    for (const SchemaTable& table : SchemaTables())
        StageTable(reader, table, version, progress);
    reader.ExpectEnd();
    return version;
}

// The file's checksum catches damage since it was written; these catch tables that were already wrong then, and damage
// to a file of an older program, which has no checksum. A backup of an older structure is left to its conversion, which
// trusts what it converts: older programs wrote their rows by older rules.
void CheckStagedTables(const SchemaProgress& progress)
{
    constexpr char Kept[] = "Kopia zapasowa nie została odtworzona, baza danych pozostała bez zmian.\n";
    if (!StateChecksumHolds(StagedPrefix))
        throw Error(QString(Kept) +
                    "Liczniki i ustawienia w kopii nie zgadzają się z ich sumą kontrolną: kopia została "
                    "zmieniona lub uszkodzona.");
    QStringList broken;
    for (const QString& violation : LedgerViolations(StagedPrefix, progress))
        broken << "- " + violation.section(':', 0, 0);
    if (!broken.isEmpty())
        throw Error(QString(Kept) + "Dane magazynowe w kopii są niespójne, nie spełniają zasad:\n" + broken.join('\n'));
}

void ConvertOrSwapBack(qint64 version)
{
    try {
        RunUpgradeProcedures(version);
    } catch (const Error&) {
        SwapBackReplacedTables();
        throw;
    }
}

// What is left only takes room until the next restore, so a failure here is no failure of this one.
void DropQuietly(const QString& prefix)
{
    try {
        DropAllTables(prefix);
    } catch (const EQuery&) {
    }
}

} // namespace

ENewerBackup::ENewerBackup(qint64 version)
    : Error("Kopia zapasowa bazy danych jest zapisana nowszą wersją programu (" + VersionToText(version) +
            "), aktualna wersja programu - " + VersionToText(ProgramVersion))
{
}

SoundBackup CheckBackup(QIODevice& device, const SchemaProgress& progress)
{
    BackupReader reader(device);
    const qint64 version = ReadVersion(reader);
    bool hasVersion = false;
    bool hasAdministrator = false;
    std::vector<qint64> row;
    for (const SchemaTable& table : SchemaTables()) {
        const std::string_view name = table.Name;
        while (ExistsInVersion(table, version) && reader.NextRow()) {
            SkimRow(reader, table, version, row);
            hasVersion |= name == "state" && row[0] == StateKeys::Version.Id && row[1] == StateKeys::Version.Sub;
            hasAdministrator |= name == "user" && row[0] == AdministratorId;
        }
        progress(reader.Position(), reader.Size());
    }
    reader.ExpectEnd();
    // Without these nobody could log in to the result, not even to restore something better.
    if (!hasVersion || !hasAdministrator)
        throw EBadBackup();
    return {device};
}

void RestoreBackup(const SoundBackup& backup, const SchemaProgress& progress)
{
    const StructureLock lock;
    UndoInterruptedSwap();
    const auto dropStaged = qScopeGuard([] { DropQuietly(StagedPrefix); });
    const qint64 version = StageBackup(backup.Device, progress);
    if (version == ProgramVersion)
        CheckStagedTables(progress);
    SwapInStagedTables();
    if (version != ProgramVersion)
        ConvertOrSwapBack(version);
    DropQuietly(ReplacedPrefix);
}
