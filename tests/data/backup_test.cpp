#include "data/admin/state.h"
#include "data/schema/backup.h"
#include "data/schema/backup_file.h"
#include "data/schema/seed.h"
#include "data/schema/table_swap.h"
#include "data/schema/upgrade.h"
#include "support/database.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <random>

namespace {

using Backup = DatabaseTest;

QByteArray Saved()
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    WriteBackup(file);
    return file.data();
}

QString Restore(QByteArray bytes)
{
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    return RaisedBy([&] { RestoreBackup(CheckBackup(file)); });
}

QByteArray Patched(QByteArray bytes, qsizetype at, const char* hex)
{
    const QByteArray patch = QByteArray::fromHex(hex);
    return bytes.replace(at, patch.size(), patch);
}

QByteArray Flipped(QByteArray bytes, qsizetype at)
{
    bytes[at] = static_cast<char>(bytes[at] ^ 1);
    return bytes;
}

const QByteArray CurrencyName = QByteArray::fromHex("05000000 5AB36F7465");
constexpr qsizetype ChecksumSize = 32;
const QString DamagedText = ErrorText(EDamagedBackup());

// The same backup as an older program wrote it, without the checksum.
QByteArray WithoutChecksum(const QByteArray& saved)
{
    return Patched(saved.chopped(ChecksumSize), 4, "00");
}

} // namespace

TEST_F(Backup, ComesBackByteForByte)
{
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    Execute("insert into message (Id,Data) select seq,repeat('%s',40) from seq_1_to_300", everyByte);
    Execute("insert into employer set Code='A', FirstName='', Name='', Postal='', City='', PIN=char(1), StakeL=-125");
    Execute("insert into flow set Price=9223372036854775807, Count=-1");

    const QByteArray saved = Saved();
    EXPECT_EQ(saved.left(10).toHex(), "06040300010000000000"); // the version, the checksum's flag, two empty tables
    EXPECT_TRUE(saved.contains(CurrencyName));
    EXPECT_TRUE(saved.contains(QByteArray::fromHex("04000000") + "-125"));

    Execute("delete from unit");
    Execute("drop table waste");
    ASSERT_EQ(Restore(saved), "");
    EXPECT_TRUE(Saved() == saved);
    EXPECT_EQ(Rows("show tables").size(), 106);
    EXPECT_TRUE(VerifyStateIntegrity());
}

// Keys are built after the rows of a table that takes more than one statement to fill.
TEST_F(Backup, ALargeTableComesBackWithItsKeys)
{
    Execute("insert into document (Id,StockId,DocType,Number,Info) select seq,seq%%7,0,seq,'' from seq_1_to_40000");
    const auto keys = [] {
        return Rows("select index_name,non_unique,group_concat(column_name order by seq_in_index) from "
                    "information_schema.statistics where table_schema=database() and table_name='document' "
                    "group by 1,2 order by 1");
    };
    const QStringList before = keys();
    const QByteArray saved = Saved();
    ASSERT_GT(saved.size(), 2 << 20);
    Execute("delete from document");
    ASSERT_EQ(Restore(saved), "");
    EXPECT_EQ(keys(), before);
    EXPECT_TRUE(Saved() == saved);
}

TEST_F(Backup, ThatIsDamagedIsRefusedBeforeAnyStatement)
{
    const QByteArray saved = Saved();
    const qsizetype length = saved.indexOf(CurrencyName);
    std::vector<QByteArray> damaged = {
        saved + '\0',
        Patched(saved, 0, "020103"),
        Patched(saved, 0, "000050"),
        Patched(saved, 8, "02"),
        Patched(saved, saved.size() - ChecksumSize - 1, "01"),
        Patched(saved, length, "FFFFFFFF"),
        Patched(saved, length, "FFFFFF7F"),
        Patched(saved, length, "00100000"),
    };
    for (qsizetype size = 0; size < saved.size(); ++size)
        damaged.push_back(saved.left(size));
    const std::vector<QByteArray> changed = {
        Flipped(saved, length + 6),                                                // a letter of a name
        Flipped(saved, saved.indexOf(QByteArray::fromHex("0604030000000000"), 8)), // the version in `state`
        Flipped(saved, saved.size() - 1),                                          // the checksum itself
    };
    Execute("update user set Id=2");
    damaged.push_back(Saved());
    Execute("update user set Id=1");
    Execute("delete from state where Id=1 and Sub=1");
    damaged.push_back(Saved());

    EXPECT_EQ(CountStatements([&] {
                  for (const QByteArray& bytes : damaged)
                      ASSERT_EQ(Restore(bytes), "Nieodpowiedni plik") << &bytes - damaged.data();
                  for (const QByteArray& bytes : changed)
                      EXPECT_EQ(Restore(bytes), DamagedText) << &bytes - changed.data();
                  EXPECT_THAT(Restore(Patched(saved, 0, "07")), HasText("nowszą wersją programu (3.4.7)"));
              }),
              0);
}

TEST_F(Backup, SurvivesRandomDamage)
{
    const QByteArray saved = Saved();
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = saved;
        for (int hit = 0; hit <= round % 4; ++hit)
            bytes[8 + random() % (bytes.size() - 8)] = static_cast<char>(random());
        QBuffer file(&bytes);
        file.open(QIODevice::ReadOnly);
        const QString raised = RaisedBy([&] { CheckBackup(file); });
        if (bytes == saved)
            ASSERT_EQ(raised, "");
        else
            ASSERT_THAT(raised, testing::AnyOf("Nieodpowiedni plik", DamagedText));
    }
}

TEST_F(Backup, WithARowTheServerRefusesChangesNothing)
{
    // Without a checksum, which would refuse the change before any statement.
    const QByteArray bytes = WithoutChecksum(Saved()).replace(QByteArray::fromHex("0D000000") + "Administrator",
                                                              QByteArray::fromHex("14000000") + QByteArray(20, 'x'));
    Execute("delete from unit");
    const QStringList before = DatabaseFingerprint();
    const QString raised = Restore(bytes);
    EXPECT_THAT(raised, testing::AllOf(HasText("tabeli \"user\""), HasText("1406"), testing::Not(HasText("*755D"))));
    EXPECT_EQ(DatabaseFingerprint(), before);
}

TEST_F(Backup, ReplacesAFileOnlyWhenComplete)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("kopia.zap"));
    const auto content = [&] {
        QFile again(file.fileName());
        return again.open(QIODevice::ReadOnly) ? again.readAll() : QByteArray();
    };
    WriteBackup(file.fileName());
    const QByteArray saved = Saved();
    EXPECT_TRUE(content() == saved);
    EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));

    {
        const FailingStatement failure(100);
        EXPECT_THAT(RaisedBy([&] { WriteBackup(file.fileName()); }), HasText("awaria"));
    }
    EXPECT_TRUE(content() == saved);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"kopia.zap"});

    QFile fullDisk("/dev/full");
    ASSERT_TRUE(fullDisk.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    EXPECT_THAT(RaisedBy([&] { WriteBackup(fullDisk); }), HasText("Nie można zapisać"));
    EXPECT_THAT(RaisedBy([&] { WriteBackup(folder.filePath("brak/kopia.zap")); }),
                HasText("folder „" + folder.filePath("brak") + "” nie istnieje"));
    EXPECT_EQ(RaisedBy([] { Execute("delete from unit"); }), "") << "the tables are still locked";
}

TEST_F(Backup, WithoutAChecksumComesBackAsBefore)
{
    Execute("insert into employer set Code='A', FirstName='', Name='Łódź', Postal='', City='', PIN='', StakeL=7");
    const QByteArray saved = Saved();
    Execute("delete from employer");
    ASSERT_EQ(Restore(WithoutChecksum(saved)), "");
    EXPECT_TRUE(Saved() == saved);
}

TEST_F(Backup, WhoseTablesBreakTheLedgerOrTheStateIsRefused)
{
    const struct {
        const char* Break;
        const char* Repair;
        const char* Refusal;
    } cases[] = {
        {"update state set Value=Value+1 where Id=1 and Sub=2", "update state set Value=Value-1 where Id=1 and Sub=2",
         "Liczniki i ustawienia w kopii nie zgadzają się"},
        {"insert into content set Id=7, StockId=1, VocabularyId=1, Count=1000, Price=10000",
         "delete from content where Id=7", "- partia składa się ze swoich porcji i ma kartotekę"},
        // Found only when the rows are joined to the backup's documents, not to the live ones.
        {"insert into document set Id=1, StockId=1, DocType=5, Number=1; insert into flow set Id=1, DocumentId=1",
         "delete from flow; delete from document", "- rodzaj ruchu wynika z jego znaku"},
    };
    const auto execute = [](const char* statements) {
        for (const QString& statement : QString(statements).split("; "))
            Execute(Sql::Trusted(statement));
    };
    for (const auto& [breaking, repair, refusal] : cases) {
        execute(breaking);
        // A file whose checksum holds: the tables were wrong when it was written.
        const QByteArray saved = Saved();
        execute(repair);
        const QStringList before = DatabaseFingerprint();
        EXPECT_THAT(Restore(saved), testing::AllOf(HasText("baza danych pozostała bez zmian"), HasText(refusal)));
        EXPECT_EQ(DatabaseFingerprint(), before) << breaking;
    }
    EXPECT_TRUE(VerifyStateIntegrity());
}

TEST_F(Backup, LeftBehindIsDroppedAtTheNextStartUnlessARestoreIsRunning)
{
    CreateAllTables(ReplacedPrefix);
    CreateAllTables(StagedPrefix);
    const QStringList before = DatabaseFingerprint();
    {
        const auto restoring = NewConnection();
        restoring->Execute(Sql("do get_lock(concat('varnel structure ',md5(database())),0)"));
        DropLeftoverTables();
        EXPECT_EQ(DatabaseFingerprint(), before);
        // The server lets a closed session's lock go only some time after the session has gone.
        restoring->Execute(Sql("do release_lock(concat('varnel structure ',md5(database())))"));
    }
    DropLeftoverTables();
    EXPECT_EQ(Rows("show tables").size(), 106);
    EXPECT_EQ(CountStatements(DropLeftoverTables), 1);
}

// The three writers of the whole database are failed at each of their statements in turn, as ExpectAllOrNothing
// does with the others, each in the sense that it has.

TEST_F(Backup, ThatFailsAtAnyStatementLeavesTheOldFileAndTheTables)
{
    const QTemporaryDir folder;
    const QString fileName = folder.filePath("kopia.zap");
    WriteBackup(fileName);
    Execute("delete from unit");
    const QByteArray saved = Saved();
    ExpectAllOrNothing([&] {
        WriteBackup(fileName);
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) && file.readAll() == saved;
    });
}

TEST_F(Backup, RestoredAndFailedAtAnyStatementIsWholeOrChangesNothing)
{
    const QByteArray saved = Saved();
    const auto damage = [] { Execute("delete from unit"); };
    damage();
    const QStringList before = DatabaseFingerprint();
    for (int number = 1;; ++number) {
        QString raised;
        {
            const FailingStatement failure(number);
            raised = Restore(saved);
            if (!failure.WasReached()) {
                ASSERT_EQ(raised, "");
                break;
            }
        }
        if (!raised.isEmpty()) {
            ASSERT_EQ(DatabaseFingerprint(), before) << "after the failure of statement " << number;
            continue;
        }
        // Only the drop of the replaced tables may fail quietly: the restore is whole, and they go at the next start.
        DropLeftoverTables();
        ASSERT_EQ(SelectValue("select count(*) from unit"), 14) << "after the failure of statement " << number;
        damage();
        ASSERT_EQ(DatabaseFingerprint(), before) << "after the failure of statement " << number;
    }
    EXPECT_EQ(SelectValue("select count(*) from unit"), 14);
    EXPECT_EQ(Rows("show tables").size(), 106);
}

TEST_F(Backup, ADatabaseWhoseCreationFailedIsOfferedAgain)
{
    Execute("drop table state");
    for (int number = 1;; ++number) {
        {
            const FailingStatement failure(number);
            const QString raised = RaisedBy([] { CreateDatabase("Administrator", "tajne1"); });
            if (!failure.WasReached()) {
                ASSERT_EQ(raised, "");
                break;
            }
            ASSERT_NE(raised, "") << "the failure of statement " << number << " went unreported";
        }
        ASSERT_EQ(ReadDatabaseVersion(), std::nullopt) << "after the failure of statement " << number;
    }
    EXPECT_EQ(ReadDatabaseVersion(), ProgramVersion);
    EXPECT_TRUE(VerifyStateIntegrity());
}
