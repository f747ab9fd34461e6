#include "ui/desktop.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// A window's real frame is known only once it is shown; until a shown window tells it, this is assumed.
constexpr QMargins UsualFrame{2, 26, 2, 6};
constexpr int LongestMappingMs = 1000;

int desktopTop = 0;
QMargins windowFrame = UsualFrame;

QPointer<QWidget> desktopStrip;

} // namespace

void SetDesktopStrip(QWidget* strip)
{
    desktopStrip = strip;
}

void ReturnKeyboardToStrip()
{
    const auto isShownDialog = [](QWidget* widget) { return widget->isVisible() && qobject_cast<QDialog*>(widget); };
    if (desktopStrip && std::ranges::none_of(QApplication::topLevelWidgets(), isShownDialog))
        desktopStrip->activateWindow();
}

void SetDesktopTop(int y)
{
    desktopTop = y;
}

void NoteWindowFrame(const QWidget* shown)
{
    const QRect inner = shown->geometry();
    const QRect outer = shown->frameGeometry();
    windowFrame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                           outer.bottom() - inner.bottom());
}

void SetWindowFrame(QMargins frame)
{
    windowFrame = frame;
}

void PlaceBelowStrip(QWidget* window)
{
    if (desktopTop == 0)
        return;
    const QRect desktop = window->screen()->availableGeometry();
    QRect room = desktop;
    room.setTop(std::max(desktopTop, desktop.top()));
    window->resize(window->size().boundedTo(room.size().shrunkBy(windowFrame)).expandedTo(window->minimumSizeHint()));

    QRect frame({}, window->size().grownBy(windowFrame));
    frame.moveCenter(room.center());
    frame.moveBottom(std::min(frame.bottom(), room.bottom()));
    window->move(std::max(frame.left(), desktop.left()), std::max(frame.top(), desktop.top()));
}

void StackAboveOpener(QWidget* window)
{
    const QWidget* opener = QApplication::activeModalWidget();
    if (opener && opener != window && !window->parentWidget() && window->windowHandle())
        window->windowHandle()->setTransientParent(opener->windowHandle());
}

void ShowAndPaint(QWidget& window)
{
    window.show();
    const QDeadlineTimer patience(LongestMappingMs);
    do {
        QThread::msleep(1);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } while (window.isVisible() && !window.windowHandle()->isExposed() && !patience.hasExpired());
}
