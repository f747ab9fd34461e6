// The whole program in a test: started as main() starts it, and worked through its main window.
#pragma once

#include "shell/start_up/start_up_chain.h"
#include "support/ui/harness.h"

// Begins with an empty database, which the workstation's settings name as its last connection.
class ProgramTest : public EmptyDatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Fills the database as its creation does (Administrator / tajne1), with the clock and the working date at
    // 2026-03-10.
    void CreateFirm();

    // Starts the program, dismisses the splash and lets it run until it waits for the user or ends. The dialogs on
    // the way are announced first.
    void Start(const QStringList& arguments = {});
    void StartAs(const QString& user, const QString& password);
    // Ends it, and gives the test a connection of its own again.
    void Quit();

    // Chooses an item of the main menu by the captions on the way to it, without their "&". Throws when it is missing
    // or disabled.
    void Menu(const QStringList& captions);
    // The same for an item that opens a modeless window, which is given loaded.
    QWidget& Open(const QStringList& captions, const QString& windowName);
    void SwitchUser(const QString& user, const QString& password);

    static void ExpectLogin(const QString& user, const QString& password);
    // Announces the connection dialog and cancels it, which at start-up ends the program.
    static void ExpectConnectionCancelled();
    static QAction& FindMenuItem(const QWidget& menu, const QStringList& captions);

    MainWindow& Strip() { return m_program->Strip(); }
    bool HasEnded() const { return m_program->State() == StartUpState::Ended; }
    void RunChain();

    UiSession Ui;

private:
    std::unique_ptr<StartUpChain> m_program;
};
