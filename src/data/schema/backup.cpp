#include "data/schema/backup.h"

#include "core/file_write.h"
#include "core/sql/one_moment.h"
#include "core/sql/sql.h"
#include "data/schema/backup_file.h"

#include <QSaveFile>

namespace {

void WriteTable(BackupWriter& writer, const SchemaTable& table)
{
    // With no index to choose from, the rows come in the order of the table's key.
    const Sql select("select %s from %s use index ()", ColumnList(table), TableName(table));
    for (TMySqlQuery query = Engine().OpenQuery(select); query.Next();) {
        writer.BeginRow();
        for (int field = 0; const SchemaColumn& column : table.Columns) {
            const QByteArrayView value = query.Bytes(field++);
            if (column.Kind == StorageKind::Text)
                writer.WriteText(value);
            else
                writer.WriteInteger(value.toLongLong());
        }
    }
    writer.EndTable();
}

} // namespace

// One snapshot holds the firm as it was when the backup began, each registration whole or not at all. Each table is
// let go once it is read, so that a writer waits at most for the table being read and never meets the backup in a
// deadlock.
void WriteBackup(QIODevice& device, const SchemaProgress& progress)
{
    LoneMoment moment;
    BackupWriter writer(device);
    writer.WriteHeader(ProgramVersion);
    for (qint64 done = 0; const SchemaTable& table : SchemaTables()) {
        WriteTable(writer, table);
        moment.LetGo();
        progress(++done, std::ssize(SchemaTables()));
    }
    writer.WriteChecksum();
}

void WriteBackup(const QString& fileName, const SchemaProgress& progress)
{
    QSaveFile file(fileName);
    const auto failure = [&] { return Error(FileWriteRefusal(fileName, file.error())); };
    if (!file.open(QIODevice::WriteOnly))
        throw failure();
    // It holds password hashes and PINs. A memory stick may know no permissions, which must not stop a backup.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    WriteBackup(file, progress);
    if (!file.flush() || !file.commit())
        throw failure();
}
