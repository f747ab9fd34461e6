// The application object: the program's look and language, and its last line of defence against errors.
#pragma once

#include <QApplication>
#include <QUrl>

#include <functional>

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;

    // Gives command keys to their commands, and shows whatever a handler throws instead of ending the program.
    bool notify(QObject* receiver, QEvent* event) override;
};

// A list view and its header that carry this property keep their texts a little off the column lines.
inline constexpr char PaddedCells[] = "PaddedCells";
inline constexpr int CellMargin = 3;

// Where the main window shows the text of the busy state (core/busy_state.h); empty when it ends.
void SetStatusDisplay(std::function<void(const QString& text)> display);

// Opens a file, a page or a mail draft in the program that the desktop has for it.
bool OpenUrl(const QUrl& url);
// An empty opener gives the job back to the desktop.
void SetUrlOpener(std::function<bool(const QUrl&)> opener);
