#include "shell/start_up/start_up_chain.h"

#include "core/dates.h"
#include "core/session.h"
#include "data/admin/state.h"
#include "shell/database/maintenance.h"
#include "shell/database/version_check.h"
#include "shell/main_window/about.h"
#include "shell/start_up/connection_dialog.h"
#include "shell/start_up/login_dialog.h"
#include "shell/start_up/terminal_start.h"
#include "ui/message_dialog.h"
#include "ui/window.h"

namespace {

void OfferRescueBackup()
{
    const MsgButton answer =
        ShowMsgDialog("Baza danych straciła integralność.\r\n"
                      "Czy chcesz stworzyć kopię bazy danych celem podjęcia próby odzyskania danych?",
                      MsgKind::Error, {MsgButton::Yes, MsgButton::No});
    if (answer == MsgButton::Yes)
        ExecuteBackup();
}

} // namespace

using enum StartUpState;

StartUpChain::StartUpChain(const QStringList& arguments)
{
    const auto changeServer = [this] {
        if (Connection connection = ShowConnectionDialog())
            SwitchTo(std::move(connection));
    };
    const auto restore = [this] {
        if (ExecuteRestore())
            LogOutAndAsk();
    };
    m_strip.Commands.Bind(TShellItem::Server, {changeServer});
    m_strip.Commands.Bind(TShellItem::Logout, {[this] { LogOutAndAsk(); }});
    m_strip.Commands.Bind(TShellItem::Restore, {restore});
    m_strip.OnClose += [this] { Enter(Ended); };

    if (arguments.size() == 1) {
        StartTerminal(arguments.front());
        return;
    }
    m_strip.show();
    ShowSplash(AutoConnecting);
}

StartUpChain::~StartUpChain()
{
    CurrentUserId = 0;
    CurrentUserName.clear();
    UseConnection(nullptr);
}

void StartUpChain::Enter(StartUpState state)
{
    if (m_state == Ended)
        return;
    m_state = state;
    const auto step = [this, state] {
        if (m_state == state)
            RunStep();
    };
    QMetaObject::invokeMethod(this, step, Qt::QueuedConnection);
}

void StartUpChain::RunStep()
{
    try {
        switch (m_state) {
        case AutoConnecting:
        case Connecting:
            return Connect();
        case VersionCheck:
            return CheckVersion();
        case Login:
            return AskForLogin();
        case Working:
            if (GetSystemDate() < Today())
                m_strip.MoveWorkingDate(TDateChange::Today);
            return;
        case Terminal:
            m_terminal();
            return Enter(Ended);
        case Ended:
            m_strip.close();
            return OnEnd();
        case Splash:
            return;
        }
    } catch (const std::exception& error) {
        ShowError(ErrorText(error));
        if (m_state != Working)
            Enter(m_state == Login ? Connecting : Ended);
    }
}

void StartUpChain::ShowSplash(StartUpState next)
{
    auto* splash = new TAAbout(&m_strip, TAAbout::Mode::Splash);
    splash->OnClose += [this, next] { Enter(next); };
    ShowForm(splash);
}

void StartUpChain::StartTerminal(const QString& argument)
{
    m_terminal = StartFromShortcut(argument);
    if (m_terminal)
        return ShowSplash(Terminal);
    ShowError("Niepoprawny skrót");
    Enter(Ended);
}

void StartUpChain::Connect()
{
    if (Connection connection = m_state == AutoConnecting ? AutoConnect() : ShowConnectionDialog())
        SwitchTo(std::move(connection));
    else
        Enter(Ended);
}

void StartUpChain::SwitchTo(Connection connection)
{
    if (!LogOut())
        return;
    UseConnection(std::move(connection));
    m_strip.ShowTitle();
    Enter(VersionCheck);
}

void StartUpChain::CheckVersion()
{
    switch (CheckDatabaseVersion()) {
    case VersionVerdict::Accepted:
        return Enter(Login);
    case VersionVerdict::Created:
        return LogIn(AdministratorId, CurrentUserName);
    case VersionVerdict::Refused:
        return Enter(Connecting);
    case VersionVerdict::CreationFailed:
        return Enter(Ended);
    }
}

void StartUpChain::AskForLogin()
{
    // Raises when the server is gone, which must not pass for a damaged database.
    m_strip.ShowWorkingDate();
    if (!VerifyStateIntegrity()) {
        OfferRescueBackup();
        return Enter(Connecting);
    }
    const LoginAnswer answer = ShowLogin();
    if (answer.UserId != 0)
        return LogIn(answer.UserId, answer.UserName);
    Enter(answer.OutOfTries ? Ended : Connecting);
}

void StartUpChain::LogIn(TId userId, const QString& name)
{
    CurrentUserId = userId;
    CurrentUserName = name;
    m_strip.ShowTitle();
    m_strip.Poll();
    Enter(Working);
}

bool StartUpChain::LogOut()
{
    // A window may save as it closes, for which it needs its user and its database.
    if (!CloseSingleWindows())
        return false;
    m_strip.StopPolling();
    CurrentUserId = 0;
    CurrentUserName.clear();
    m_strip.ShowTitle();
    return true;
}

void StartUpChain::LogOutAndAsk()
{
    if (LogOut())
        Enter(Login);
}
