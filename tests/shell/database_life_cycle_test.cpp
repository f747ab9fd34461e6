#include "core/dates.h"
#include "core/session.h"
#include "data/admin/state.h"
#include "data/schema/schema.h"
#include "data/schema/structure.h"
#include "data/schema/table_swap.h"
#include "shell/database/long_operation.h"
#include "shell/database/maintenance.h"
#include "shell/database/version_check.h"
#include "support/ui/file_choice.h"
#include "support/ui/harness.h"
#include "ui/window.h"

#include <QFile>

namespace {

class DatabaseLifeCycle : public WindowTest {
protected:
    // Answers the next file dialog with a file of the test's folder.
    void ExpectFileDialog(const QString& name) { ExpectFileChoice(Folder.filePath(name)); }

    void ExpectFileOf(const QByteArray& content)
    {
        QFile file(Folder.filePath("plik.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        ExpectFileDialog("plik.txt");
    }

    QTemporaryDir Folder;
};

} // namespace

TEST_F(DatabaseLifeCycle, CreatesADatabaseOnceThePasswordIsRepeated)
{
    Execute("drop table state");
    ExpectDialog("TADatabaseCreator", [](QWidget& dialog) { Press(dialog, Qt::Key_Escape); });
    EXPECT_EQ(CheckDatabaseVersion(), VersionVerdict::Refused);

    ExpectDialog("TADatabaseCreator", [](QWidget& dialog) {
        Type(dialog, "EAdmin", " Szef ");
        for (const auto& [password, repetition] : {std::pair{"", ""}, {"abc ", "abc "}, {"abc", "abd"}}) {
            Type(dialog, "EPasswd", password);
            Type(dialog, "EPasswdRep", repetition);
            EXPECT_FALSE(IsEnabled(dialog, "BtnOk")) << password;
        }
        Shot(dialog, "database_creator");
        EXPECT_EQ(Find(dialog, "Warning").palette().color(QPalette::WindowText), QColor(255, 0, 0)) << "red bold";
        Type(dialog, "EPasswdRep", "ABC");
        Press(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(CheckDatabaseVersion(), VersionVerdict::Created);
    EXPECT_EQ(CurrentUserName, "Szef");
    EXPECT_EQ(Rows("select Name from user where Passwd=password('abc')"), QStringList{"Szef"});
    EXPECT_EQ(CheckDatabaseVersion(), VersionVerdict::Accepted);
}

TEST_F(DatabaseLifeCycle, CreatesADatabaseWithTheDefaultLoginOrReportsWhyNot)
{
    Execute("delete from state");
    const auto useDefault = [](QWidget& dialog) { Click(dialog, "BtnPasswd"); };
    {
        const FailingStatement failure(20);
        ExpectDialog("TADatabaseCreator", useDefault);
        ExpectMessage("Zakładanie bazy danych nie powiodło się");
        EXPECT_EQ(CheckDatabaseVersion(), VersionVerdict::CreationFailed);
    }
    ExpectDialog("TADatabaseCreator", useDefault);
    EXPECT_EQ(CheckDatabaseVersion(), VersionVerdict::Created);
    EXPECT_EQ(Rows("select Name from user where Passwd=password('miodowik')"), QStringList{"Administrator"});
}

TEST_F(DatabaseLifeCycle, RefusesWhatItCannotReadOrUpgrade)
{
    const std::pair<qint64, const char*> cases[] = {
        {PackVersion(3, 4, 7), "Wersja programu (3.4.6) jest starsza niż bazy danych (3.4.7)."},
        {PackVersion(3, 1, 2), "Nieznana wersja (3.1.2) bazy danych."},
        {PackVersion(3, 4, 4), "Modyfikacja struktury bazy danych nie powiodła się"}, // it has the columns already
    };
    for (const auto& [version, message] : cases) {
        ResetStateChecksum(version);
        ExpectMessage(message);
        EXPECT_EQ(CheckDatabaseVersion(), VersionVerdict::Refused);
    }
    Execute("alter table ordercard drop key PayAgentId, drop PayAgentId");
    Execute("alter table emordercard drop key PayAgentId, drop PayAgentId");
    EXPECT_EQ(CheckDatabaseVersion(), VersionVerdict::Accepted);

    Engine().BeforeStatement = [](const Sql&) { throw EQuery(1205, "Lock wait timeout exceeded"); };
    ExpectMessage("1205");
    EXPECT_EQ(CheckDatabaseVersion(), VersionVerdict::Refused);
}

TEST_F(DatabaseLifeCycle, DropsTheTablesThatARestoreLeftBehind)
{
    CreateAllTables(ReplacedPrefix);
    EXPECT_EQ(CheckDatabaseVersion(), VersionVerdict::Accepted);
    EXPECT_EQ(Rows("show tables").size(), 106);
}

TEST_F(DatabaseLifeCycle, RestoresWhatItSavedAfterClosingTheWindows)
{
    SetClock(QDateTime({2024, 3, 5}, {14, 7}));
    ExpectDialog("QFileDialog", [&](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "fileNameEdit"), "Backup 2024-03-05 14_07");
        Shot(dialog, "backup_file_dialog");
    });
    ExecuteBackup();
    ExpectFileDialog("kopia");
    ExecuteBackup();

    Window* open = ShowSingleWindow("Open", [] { return std::make_unique<Window>("Open", ""); });
    open->OnClose += [] { Execute("delete from unit"); };
    ExpectFileOf(QByteArray::fromHex("0604030000000000"));
    ExpectMessage("Nieodpowiedni plik");
    EXPECT_FALSE(ExecuteRestore());
    ExpectFileOf(QByteArray::fromHex("0704030000000000"));
    ExpectMessage("Zainstaluj nową wersję programu");
    EXPECT_FALSE(ExecuteRestore());
    EXPECT_TRUE(IsWindowShown("Open"));

    ExpectDialog("QFileDialog", [](QWidget& dialog) {
        Type(dialog, "fileNameEdit", "kopia.zap"); // in the remembered folder
        Shot(dialog, "restore_file_dialog");
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_TRUE(ExecuteRestore());
    EXPECT_FALSE(IsWindowShown("Open"));
    EXPECT_EQ(SelectValue("select count(*) from unit"), 14);
}

TEST_F(DatabaseLifeCycle, RunsAServiceFileOnlyWhenTheUserAgrees)
{
    ExpectFileOf("delete from unit");
    ExpectMessage("NIEZNANE", MsgButton::No);
    ExecuteServiceFile();
    EXPECT_TRUE(Exists("select 1 from unit"));

    ExpectFileOf("#! Usuwa jednostki\nzle;\ndelete from unit");
    ExpectMessage("Usuwa jednostki", MsgButton::Yes);
    ExpectMessage("Błąd 2..2");
    ExecuteServiceFile();
    EXPECT_FALSE(Exists("select 1 from unit"));
}

TEST_F(DatabaseLifeCycle, LetsOnlyTheAdministratorRestoreOrService)
{
    CurrentUserId = Insert("insert into user set Name='ewa', Passwd='', Rights=%d, Enabled=1", (1LL << 57) - 1);
    ExpectDialog("TACheckRights", [](QWidget&) {});
    EXPECT_FALSE(ExecuteRestore());
    ExpectDialog("TACheckRights", [](QWidget&) {});
    ExecuteServiceFile();
}

TEST_F(DatabaseLifeCycle, ShowsProgressOnlyWhileItWorks)
{
    RunLongOperation("Odtwarzanie bazy ...", [](const SchemaProgress& progress) {
        progress(3'000'000'000, 5'000'000'000);
        Shot(ShownWindow("TALongOperation"), "long_operation");
    });
    EXPECT_FALSE(IsWindowShown("TALongOperation"));
}
