// The program's life: splash, connection, version check, login, work, logout and the end. Each step is queued, so the
// one before it has returned, and its dialog is gone, when it begins.
#pragma once

#include "core/types.h"
#include "shell/main_window/main_window.h"
#include "shell/start_up/connection.h"

enum class StartUpState {
    Splash,
    AutoConnecting, // with the last connection, asking only when that fails
    Connecting,     // through the dialog, after any refusal further down
    VersionCheck,
    Login,
    Working,
    Terminal,
    Ended,
};

class StartUpChain : public QObject {
public:
    // Exactly one argument is a login shortcut: then the main window never shows.
    explicit StartUpChain(const QStringList& arguments);
    ~StartUpChain() override;

    StartUpState State() const { return m_state; }
    MainWindow& Strip() { return m_strip; }

    Event<> OnEnd;

private:
    void Enter(StartUpState state);
    void RunStep();
    void ShowSplash(StartUpState next);
    void StartTerminal(const QString& argument);

    void Connect();
    void SwitchTo(Connection connection);
    void CheckVersion();
    void AskForLogin();
    void LogIn(TId userId, const QString& name);
    // False when a window refused to close; the user then stays logged in.
    bool LogOut();
    void LogOutAndAsk();

    StartUpState m_state = StartUpState::Splash;
    MainWindow m_strip;
    std::function<void()> m_terminal;
};
