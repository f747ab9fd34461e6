// The strip across the top of the desktop: the menu, the speed bar, the message buttons and the status bar. The rest of
// the desktop belongs to the screen blocker and to the windows that the menu opens.
#pragma once

#include "entries/shell.h"
#include "shell/main_window/menu_commands.h"
#include "shell/main_window/message_watch.h"
#include "shell/main_window/screen_blocker.h"
#include "ui/event.h"
#include "ui/layout.h"
#include "ui/settings.h"

#include <QLabel>

class SpeedBar;

class MainWindow : public QWidget {
public:
    MainWindow();
    ~MainWindow() override;

    // The start-up chain adds the commands that change the connection or the user.
    MenuCommands Commands;

    // Names the database and the user, as far as there are any.
    void ShowTitle();
    // Raises when the server fails.
    void ShowWorkingDate();
    void MoveWorkingDate(TDateChange mode);

    // Asks the database for the working date and for messages, now and every half minute until stopped.
    void Poll();
    void StopPolling();
    bool IsMessageWaiting() const { return m_messages.IsBlinking(); }

    // Fires when the strip has closed, and every window of the user with it.
    Event<> OnClose;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BindCommands();
    FormItem StatusBar();
    void CheckMessagesQuietly();
    void ToggleWallpaper();
    void KeepInPlace();

    Settings m_stored{"MainWindow"};
    SpeedBar* m_speedBar;
    QToolButton* BtnReceive;
    QLabel* m_datePanel = nullptr;
    MessageWatch m_messages;
    TAScreenBlocker m_blocker{Commands};
    Timer* m_poll = new Timer(this, [this] { Poll(); });
    Timer* m_placing = new Timer(this, [this] { KeepInPlace(); });
    QRect m_lastFrame;
    bool m_showsWallpaper;
};
