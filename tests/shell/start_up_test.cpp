#include "program_fixture.h"

#include "core/dates.h"
#include "core/session.h"
#include "entries/shopfloor.h"
#include "shell/start_up/scrambling.h"
#include "support/master_data.h"
#include "support/ui/edits.h"
#include "support/ui/file_choice.h"
#include "support/ui/lists.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <QAbstractItemView>
#include <QPainter>

namespace {

using StartUp = ProgramTest;

const QString WrongLogin = "Niepoprawnie wprowadzone hasło lub nazwa użytkownika";

void TryPassword(QWidget& dialog, const QString& password, const QString& message)
{
    Type(dialog, "EPasswd", password);
    if (!message.isEmpty())
        ExpectMessage(message);
    Click(dialog, "BtnOk");
}

TEST_F(StartUp, ANewFirmGoesFromAnEmptyDatabaseToItsFirstUser)
{
    SetClock(QDateTime({2026, 1, 2}, {9, 0}));
    ExpectDialog("TADatabaseCreator", [](QWidget& dialog) {
        Type(dialog, "EPasswd", "tajne1");
        Type(dialog, "EPasswdRep", "tajne1");
        Click(dialog, "BtnOk");
    });
    ExpectDialog("TAChangeDate", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "CDelta"), "+2 dni");
        EXPECT_TRUE(TextOf(dialog, "CChange").contains("zmiana roku + BO"));
        Type(dialog, "EDay", "2");
        const QStringList before = DatabaseFingerprint();
        TryPassword(dialog, "inne", "Niepoprawnie wpisano haslo administratora");
        EXPECT_EQ(DatabaseFingerprint(), before);
        TryPassword(dialog, "tajne1", {});
    });
    Start();
    EXPECT_EQ(Rows("select Value from state where Id=1 and Sub=2"), QStringList{"46024"});
    EXPECT_EQ(Rows("select DocType,count(*) from document group by 1 order by 1"), (QStringList{"0|12", "32|12"}));
    EXPECT_EQ(TextOf(Strip(), "PDate"), "2026-01-02");

    QWidget& users = Open({"Konfiguracja", "Użytkownicy"}, "TAUsers");
    ExpectDialog("TAUserEdit", [](QWidget& dialog) {
        Type(dialog, "ECode", "jan");
        Type(dialog, "EPasswd", "abc");
        SelectRows(dialog, {"Dokumenty Magazynowe - podgląd", "Dokumenty Magazynowe - edycja"}, "ERightsAvailable");
        Press(dialog, Qt::CTRL | Qt::Key_Left);
        Choose(dialog, "EPages", "Obszary");
        TickRow(dialog, "SUR", "VAreas");
        Click(dialog, "BtnOk");
    });
    Click(users, "BtnAdd");
    ExpectDialog("TAUserEdit", [](QWidget& dialog) {
        Type(dialog, "ECode", "jan");
        TryPassword(dialog, "abc", "Taki użytkownik już istnieje");
    });
    Click(users, "BtnAdd");
    EXPECT_EQ(Rows("select Rights from user where Name='jan'"), QStringList{"1073743872"});

    ExpectDialog("TAMessageTextSend", [](QWidget& dialog) {
        ChooseEntry(dialog, "EUser", EntriesOf(dialog, "EUser").filter("jan").value(0));
        Type(dialog, "EText", R"(O'Neil\x)");
        Click(dialog, "BtnOk");
    });
    Click(Strip(), "BtnSend");
    SwitchUser("jan", "abc");
    EXPECT_FALSE(IsWindowShown("TAUsers"));
    EXPECT_TRUE(Strip().IsMessageWaiting());
    ExpectDialog("TAMessageTextShow", [](QWidget& dialog) { EXPECT_EQ(TextOf(dialog, "EText"), R"(O'Neil\x)"); });
    Click(Open({"Okresowe", "Wiadomości", "Odbierz"}, "TAMessageReceiveList"), "BtnView");
    EXPECT_FALSE(Strip().IsMessageWaiting());

    ExpectDialog("TACheckRights", [](QWidget& dialog) {
        Type(dialog, "EUser", "jan");
        Type(dialog, "EPassword", "abc");
        ExpectMessage("Podany użytkownik też nie posiada odpowiednich uprawnień");
        Click(dialog, "BtnOk");
        Type(dialog, "EUser", "Administrator");
        Type(dialog, "EPassword", "tajne1");
        Click(dialog, "BtnOk");
    });
    Open({"Konfiguracja", "Dane firmy"}, "TAFirmData");
    EXPECT_EQ(Strip().windowTitle(), "Varnel:  Zarządzanie produkcją - [jan@" + DatabaseName + " / root@localhost]");

    Execute("update state set Value=46025 where Id=1 and Sub=2");
    ExpectMessage("Baza danych straciła integralność.\r\nCzy chcesz stworzyć kopię", MsgButton::Yes);
    ExpectDialog("QFileDialog", [](QWidget&) {});
    ExpectConnectionCancelled();
    Menu({"System", "Wyloguj"});
    EXPECT_TRUE(HasEnded());
}

TEST_F(StartUp, EachFaultOfAConnectionIsNamedAndCanBeMended)
{
    CreateFirm();
    Settings("TAConnection").Remove();
    ExpectDialog("TAConnection", [&](QWidget& dialog) {
        EXPECT_TRUE(TextOf(dialog, "EServer").endsWith(".invalid"));
        Shot(dialog, "connection");
        const std::pair<ConnectionProfile, QString> attempts[] = {
            {{"", "nigdzie.invalid", "root", "", DatabaseName}, "przyczyna:\n2005"},
            {{"", "localhost", "nikt", "x", DatabaseName}, "Access\u00a0denied"},
            {{"", "localhost", "root", "złe", DatabaseName}, "1045"},
            {{"", "localhost", "root", "", "niema"}, "1049"},
            {{"", "localhost", "root", "", DatabaseName}, ""},
        };
        for (const auto& [fields, message] : attempts) {
            Type(dialog, "EServer", fields.Server);
            Type(dialog, "EUser", fields.User);
            Type(dialog, "EPassword", fields.Password);
            Type(dialog, "EName", fields.Database);
            if (!message.isEmpty())
                ExpectMessage(message);
            Click(dialog, "BtnOk");
        }
    });
    StartAs("Administrator", "tajne1");
    EXPECT_EQ(CurrentUserId, AdministratorId);

    // A failed attempt from the menu changes nothing, and a good one asks for the login again.
    Open({"Słowniki", "Stawki VAT"}, "TAVats");
    ExpectDialog("TAConnection", [](QWidget& dialog) {
        ExpectMessage("1045");
        Choose(dialog, "ESaved", "* Baza lokalna *");
    });
    Menu({"System", "Serwer"});
    EXPECT_TRUE(IsWindowShown("TAVats"));
    EXPECT_EQ(Engine().Database(), DatabaseName);
    StoreLastConnection({"", "localhost", "root", "", DatabaseName});
    ExpectDialog("TAConnection", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
    ExpectLogin("Administrator", "tajne1");
    Menu({"System", "Serwer"});
    EXPECT_FALSE(IsWindowShown("TAVats"));
}

TEST_F(StartUp, AMissingClientLibraryEndsTheProgramWithAMessage)
{
    qputenv("VARNEL_CLIENT_LIBRARY", "/nowhere/library.so");
    ExpectMessage("Brak biblioteki \"LibMySQL.dll\".");
    Start();
    qunsetenv("VARNEL_CLIENT_LIBRARY");
    EXPECT_TRUE(HasEnded());
}

TEST_F(StartUp, WorkGoesOnWhenALostServerReturns)
{
    CreateFirm();
    StartAs("Administrator", "tajne1");
    const auto loseServer = [&] {
        NewConnection()->Execute(Sql("kill %d", SelectValue<TId>("select connection_id()")));
        Engine().BeforeStatement = [](const Sql&) { throw EQuery(2002, "Can't connect"); };
    };
    const auto regainServer = [&] { Engine().BeforeStatement = nullptr; };

    loseServer();
    FlushTimers(); // the poll says nothing
    ExpectMessage("2002");
    Menu({"Okresowe", "Zmiana daty"});
    regainServer();
    EXPECT_FALSE(ListLines(Open({"Słowniki", "Stawki VAT"}, "TAVats")).empty());

    // At the login it is not mistaken for a damaged database.
    loseServer();
    ExpectMessage("2002");
    ExpectDialog("TAConnection", [&](QWidget& dialog) {
        regainServer();
        Click(dialog, "BtnOk");
    });
    SwitchUser("Administrator", "tajne1");
    EXPECT_EQ(CurrentUserId, AdministratorId);
}

TEST_F(StartUp, ThreeWrongLoginsEndTheProgramButServerErrorsDoNotCount)
{
    CreateFirm();
    Execute("update user set Enabled=0 where Id=%d", AddUser("jan"));
    ExpectDialog("TADatabaseLogin", [](QWidget& dialog) {
        Shot(dialog, "login");
        ExpectMessage(WrongLogin);
        Click(dialog, "BtnPasswd");
        for (int i = 0; i < 3; ++i) {
            const FailingStatement failure(1);
            TryPassword(dialog, "tajne1", "awaria na próbę");
        }
        Type(dialog, "EUser", "jan");
        TryPassword(dialog, "jan", WrongLogin);
        EXPECT_EQ(FocusedName(dialog), "EPasswd");
        TryPassword(dialog, "' or 1=1 -- ", {});
    });
    Start();
    EXPECT_TRUE(HasEnded());
    EXPECT_EQ(CurrentUserId, 0);

    ExpectDialog("TADatabaseLogin", [](QWidget& dialog) { EXPECT_EQ(TextOf(dialog, "EUser"), "jan"); });
    ExpectConnectionCancelled();
    Start();
    EXPECT_TRUE(HasEnded());
}

TEST_F(StartUp, WindowsCloseWhileTheirUserIsStillLoggedInAndMayStopTheLogout)
{
    struct Stubborn : Window {
        Stubborn() : Window("Stubborn", "") {}
        bool CanClose() override { return ++Asked > 2; }
        int Asked = 0;
    };
    CreateFirm();
    StartAs("Administrator", "tajne1");
    TId closedAs = 0;
    ShowSingleWindow("Stubborn", [] { return std::make_unique<Stubborn>(); })->OnClose +=
        [&] { closedAs = CurrentUserId; };
    Menu({"System", "Wyloguj"});
    Menu({"System", "Zakończ"});
    EXPECT_FALSE(HasEnded());

    ExpectDialog("TADatabaseLogin", [&](QWidget&) {
        EXPECT_FALSE(IsEnabled(Strip(), "BtnSend"));
        EXPECT_EQ(Strip().windowTitle(), "Varnel:  Zarządzanie produkcją - [" + DatabaseName + " / root@localhost]");
    });
    ExpectConnectionCancelled();
    Menu({"System", "Wyloguj"});
    EXPECT_EQ(closedAs, AdministratorId);
}

TEST_F(StartUp, ARestoreAsksForALoginOfTheRestoredDatabase)
{
    CreateFirm();
    const TId jan = AddUser("jan");
    StartAs("Administrator", "tajne1");
    const QTemporaryDir folder;
    ExpectFileChoice(folder.filePath("kopia.zap"));
    Menu({"System", "Backup (kopia)", "Zapisz"});
    Execute("delete from user where Id=%d", jan);

    ExpectFileChoice(folder.filePath("kopia.zap"));
    ExpectLogin("jan", "jan");
    Menu({"System", "Backup (kopia)", "Odtwórz"});
    EXPECT_EQ(CurrentUserId, jan);
}

TEST_F(StartUp, ProfilesKeepTheirFieldsAndTheNinthEvictsTheLastButOne)
{
    Settings("TAConnection").Set("EPassword_Text", "a|b");
    ExpectDialog("TAConnection", [](QWidget& dialog) {
        for (const char* name : {"", "* Demo zdalne *"}) {
            Type(dialog, "ESaveAs", name);
            EXPECT_FALSE(IsEnabled(dialog, "BtnSaveAs"));
        }
        for (const char* name : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "5"}) {
            Type(dialog, "ESaveAs", name);
            Click(dialog, "BtnSaveAs");
        }
        Type(dialog, "EPassword", "a");
        Click(dialog, "BtnCancel");
    });
    Start();
    // "a" (0x61) under the "V" (0x56) that begins the key.
    EXPECT_EQ(Settings("TAConnection").Text("EPassword"), "37");
    EXPECT_EQ(Settings("TAConnection").Text("EPassword_Text"), "");

    ExpectDialog("TAConnection", [&](QWidget& dialog) {
        Choose(dialog, "ESaved", "7");
        EXPECT_EQ(TextOf(dialog, "EPassword"), "a|b");
        EXPECT_EQ(TextOf(dialog, "EName"), DatabaseName);
        Click(dialog, "BtnSavedDelete");
    });
    Start();
    QString names;
    for (const ConnectionProfile& profile : LoadProfiles())
        names += profile.Name;
    EXPECT_EQ(names, "* Baza lokalna ** Demo zdalne *5986431");
}

// Where a painted name lies, and whether it is navy.
struct Ink {
    int Left = -1;
    int Right = -1;
    bool Navy = false;
    int Middle() const { return (Left + Right) / 2; }
};

Ink InkIn(const QImage& image, const QRect& room)
{
    Ink ink;
    for (int y = room.top(); y <= room.bottom(); ++y) {
        for (int x = room.left(); x <= room.right(); ++x) {
            const QColor color = image.pixelColor(x, y);
            if (qGray(color.rgb()) > 120)
                continue;
            ink.Left = ink.Left < 0 ? x : std::min(ink.Left, x);
            ink.Right = std::max(ink.Right, x);
            ink.Navy = ink.Navy || (color.blue() > 90 && color.red() < 50 && color.green() < 50);
        }
    }
    return ink;
}

Ink InkOfListedProfile(QComboBox& list, int row)
{
    QImage image(240, 22, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(list.view());
    option.rect = image.rect();
    option.widget = list.view();
    list.itemDelegate()->paint(&painter, option, list.model()->index(row, 0));
    return InkIn(image, image.rect());
}

TEST_F(StartUp, BuiltInProfilesAreDrawnBoldNavyAndCentredAndSavedOnesThreePixelsIn)
{
    Settings("TAConnection").Set("EPassword_Text", "złe");
    ExpectDialog("TAConnection", [](QWidget& dialog) {
        Type(dialog, "ESaveAs", "Hala A");
        Click(dialog, "BtnSaveAs");
        auto& list = *dialog.findChild<QComboBox*>("ESaved");
        for (const int row : {0, 1}) {
            const Ink ink = InkOfListedProfile(list, row);
            EXPECT_TRUE(ink.Navy) << row;
            EXPECT_NEAR(ink.Middle(), 120, 3) << row;
        }
        const Ink saved = InkOfListedProfile(list, 2);
        EXPECT_FALSE(saved.Navy);
        EXPECT_GE(saved.Left, 3);
        EXPECT_LE(saved.Left, 5);

        // The closed list draws its chosen name alike.
        const QSignalBlocker quiet(list);
        list.setCurrentIndex(0);
        QStyleOptionComboBox option;
        option.initFrom(&list);
        const QRect field =
            list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
        const Ink shown = InkIn(list.grab().toImage(), field);
        EXPECT_TRUE(shown.Navy);
        EXPECT_NEAR(shown.Middle(), field.center().x(), 3);
        Click(dialog, "BtnCancel");
    });
    Start();
}

// A shortcut needs an account with a password.
class LoginShortcut : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        CreateFirm();
        Execute("create user '%s'@localhost identified by 'sekret'", DatabaseName);
        Execute("grant all on %s.* to '%s'@localhost", Sql::Trusted(DatabaseName), DatabaseName);
        StoreLastConnection({"", "localhost", DatabaseName, "sekret", DatabaseName});
        Jan = AddUser("jan");
        ExecuteWorkerTerminal = [this] {
            TerminalUsers << CurrentUserName + (Strip().isVisible() ? " with strip" : "");
        };
    }

    void TearDown() override
    {
        ExecuteWorkerTerminal = nullptr;
        NewConnection()->Execute(Sql("drop user '%s'@localhost", DatabaseName));
        ProgramTest::TearDown();
    }

    void WriteShortcut(const QString& adminPassword, const QString& message)
    {
        ExpectDialog("TALoginShortcut", [=, this](QWidget& dialog) {
            Choose(dialog, "EKind", "Terminal zmianowy");
            Shot(dialog, "login_shortcut");
            ExpectFileChoice(Folder.filePath("hala"));
            TryPassword(dialog, adminPassword, message);
        });
        Menu({"Konfiguracja", "Skrót logujący"});
    }

    QTemporaryDir Folder;
    TId Jan = 0;
    QStringList TerminalUsers;
};

TEST_F(LoginShortcut, IsWrittenForAnOrdinaryUserAndStartsTheTerminal)
{
    StartAs("Administrator", "tajne1");
    WriteShortcut("tajne1", "Skrót logujący dla Administratora jest zabroniony");
    SwitchUser("jan", "jan");
    WriteShortcut("jan", "Niepoprawne hasło");
    QFile file(Folder.filePath("hala.desktop"));
    EXPECT_FALSE(file.exists());

    ExpectDialog("TAConnection", [](QWidget& dialog) {
        Type(dialog, "EPassword", "pomyłka");
        Click(dialog, "BtnCancel");
    });
    Menu({"System", "Serwer"});
    WriteShortcut(" tajne1 ", {});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));
    const QString argument = QRegularExpression("\nExec=\".+\" ([0-9a-f]+)\n").match(file.readAll()).captured(1);
    EXPECT_TRUE(argument.startsWith("382a340e")); // "loca" under "TEWo"
    Quit();

    Start({argument});
    EXPECT_EQ(TerminalUsers, QStringList{"jan"});
    EXPECT_TRUE(HasEnded());
}

TEST_F(LoginShortcut, IsRefusedWhenAnythingInItIsWrong)
{
    const TId ola = AddUser("ola");
    Execute("update user set Enabled=0 where Id=%d", ola);
    const QString jan = QString("jan\t%1\t").arg(Jan);
    const auto expectRefusal = [&](const QString& password, const QString& user) {
        const QString text = QString("localhost\t%1\t%2\t%1\t%3").arg(DatabaseName, password, user);
        ExpectMessage("Niepoprawny skrót");
        Start({Scramble(text, ShortcutScramblingKey())});
        EXPECT_TRUE(HasEnded() && !SqlEngine && CurrentUserId == 0) << user;
    };
    for (const QString& user :
         QStringList{"Administrator\t1\t2", QString("ola\t%1\t2").arg(ola), QString("ola\t%1\t2").arg(Jan),
                     "jan\t0 or 1=1\t2", jan + "3", jan + "258", jan})
        expectRefusal("sekret", user);
    expectRefusal("inne", jan + "2");
    NewConnection()->Execute(Sql("update state set Value=Value+1 where Id=1 and Sub=2"));
    expectRefusal("sekret", jan + "2");
    NewConnection()->Execute(Sql("update state set Value=Value-1 where Id=1 and Sub=2"));

    // Two arguments make no shortcut, however good each is: the program starts as usual.
    const QString good =
        Scramble(QString("localhost\t%1\tsekret\t%1\t").arg(DatabaseName) + jan + "2", ShortcutScramblingKey());
    ExpectLogin("jan", "jan");
    Start({good, good});
    EXPECT_EQ(CurrentUserId, Jan);
    EXPECT_EQ(TerminalUsers, QStringList());
}

} // namespace
