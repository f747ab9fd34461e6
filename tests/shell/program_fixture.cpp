#include "program_fixture.h"

#include "core/dates.h"
#include "data/admin/state.h"
#include "data/schema/seed.h"
#include "shell/all_entries.h"
#include "ui/window.h"

#include <QMenu>

void ProgramTest::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(EmptyDatabaseTest::SetUp());
    BindAllEntries();
    StoreLastConnection({.Server = ServerAccount().Host, .User = ServerAccount().User, .Database = DatabaseName});
}

void ProgramTest::TearDown()
{
    CloseSingleWindows();
    m_program.reset();
    EmptyDatabaseTest::TearDown();
}

void ProgramTest::CreateFirm()
{
    SetClock(QDateTime({2026, 3, 10}, {8, 0}));
    CreateDatabase("Administrator", "tajne1");
    SetSystemDate(Today());
}

void ProgramTest::Start(const QStringList& arguments)
{
    m_program.reset();
    SqlEngine.reset();
    m_program = std::make_unique<StartUpChain>(arguments);
    if (IsWindowShown("TAAbout"))
        Press(ShownWindow("TAAbout"), Qt::Key_Space);
    RunChain();
}

void ProgramTest::StartAs(const QString& user, const QString& password)
{
    ExpectLogin(user, password);
    Start();
}

void ProgramTest::Quit()
{
    if (!HasEnded())
        Menu({"System", "Zakończ"});
    EXPECT_TRUE(HasEnded());
    m_program.reset();
    SqlEngine = NewConnection();
}

void ProgramTest::RunChain()
{
    while (m_program->State() != StartUpState::Working && !HasEnded())
        Settle();
    Settle();
}

QAction& ProgramTest::FindMenuItem(const QWidget& menu, const QStringList& captions)
{
    for (QAction* action : menu.actions()) {
        if (action->text().remove('&') != captions.front())
            continue;
        if (captions.size() == 1)
            return *action;
        action->menu()->aboutToShow();
        return FindMenuItem(*action->menu(), captions.mid(1));
    }
    throw std::runtime_error("No menu item " + captions.front().toStdString());
}

void ProgramTest::Menu(const QStringList& captions)
{
    QAction& item = FindMenuItem(FindWidget(Strip(), "MainMenu"), captions);
    if (!item.isEnabled())
        throw std::runtime_error(captions.join(" / ").toStdString() + " is disabled");
    item.trigger();
    RunChain();
}

QWidget& ProgramTest::Open(const QStringList& captions, const QString& windowName)
{
    Menu(captions);
    FlushTimers();
    return ShownWindow(windowName);
}

void ProgramTest::SwitchUser(const QString& user, const QString& password)
{
    ExpectLogin(user, password);
    Menu({"System", "Wyloguj"});
}

void ProgramTest::ExpectLogin(const QString& user, const QString& password)
{
    ExpectDialog("TADatabaseLogin", [=](QWidget& dialog) {
        Type(dialog, "EUser", user);
        Type(dialog, "EPasswd", password);
        Press(dialog, Qt::Key_Return);
    });
}

void ProgramTest::ExpectConnectionCancelled()
{
    ExpectDialog("TAConnection", [](QWidget& dialog) { Press(dialog, Qt::Key_Escape); });
}
