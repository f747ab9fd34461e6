#include "ui/application.h"

#include "core/busy_state.h"
#include "core/sql/engine.h"
#include "ui/command.h"
#include "ui/desktop.h"
#include "ui/message_dialog.h"
#include "ui/rules.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QStyleOption>
#include <QThread>
#include <QTranslator>
#include <QWidget>

namespace {

constexpr int FontPoints = 9;
constexpr int HintPauseMs = 250;
constexpr int HintHideMs = 30'000;

std::function<void(const QString&)> statusDisplay;
std::function<bool(const QUrl&)> urlOpener;

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return hint == SH_ToolTip_WakeUpDelay ? HintPauseMs : QProxyStyle::styleHint(hint, option, widget, data);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        const QRect rect = QProxyStyle::subElementRect(element, option, widget);
        return element == SE_ItemViewItemText && IsPadded(widget) ? rect.adjusted(CellMargin, 0, -CellMargin, 0) : rect;
    }

    // The base style places a title by itself, so its room is narrowed here.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* title = qstyleoption_cast<const QStyleOptionHeader*>(option);
        if (element != CE_HeaderLabel || !title || !IsPadded(widget))
            return QProxyStyle::drawControl(element, option, painter, widget);
        // A cell's text stands its focus frame's margin off its edge, a title only the header's margin.
        const int margin = CellMargin + pixelMetric(PM_FocusFrameHMargin, option, widget) + 1 -
                           pixelMetric(PM_HeaderMargin, option, widget);
        QStyleOptionHeader padded = *title;
        padded.rect.adjust(margin, 0, -margin, 0);
        QProxyStyle::drawControl(element, &padded, painter, widget);
    }

private:
    static bool IsPadded(const QWidget* widget) { return widget && widget->property(PaddedCells).toBool(); }
};

// The same look on every desktop: the colours that carry a meaning are chosen for a light one.
void SetLook()
{
    QApplication::setStyle(new Style);
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(QFont("Liberation Sans", FontPoints));
    QIcon::setThemeSearchPaths(
        QIcon::themeSearchPaths() +
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory));
    QIcon::setThemeName("breeze");
}

void SetLanguage()
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_pl", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

void ShowWaitCursor(bool waiting)
{
    if (QThread::currentThread() != qApp->thread())
        return;
    if (waiting)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void ShowBusyState(bool busy, const QString& text)
{
    static bool wasBusy = false;
    if (std::exchange(wasBusy, busy) != busy)
        ShowWaitCursor(busy);
    if (statusDisplay)
        statusDisplay(text);
}

bool RunCommandKey(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !receiver->isWidgetType())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    return !IsDialogKey(key) && Command::DispatchKey(static_cast<QWidget*>(receiver), key);
}

void PrepareWidget(QObject* receiver, const QEvent* event)
{
    if (!receiver->isWidgetType())
        return;
    auto* widget = static_cast<QWidget*>(receiver);
    if (event->type() == QEvent::ToolTip)
        widget->setToolTipDuration(HintHideMs);
    else if (event->type() == QEvent::Show && !event->spontaneous() && widget->isWindow() && widget->isModal())
        StackAboveOpener(widget);
}

// An error that comes back with every repaint would otherwise pile dialog upon dialog.
void ReportUncaught(const std::exception& error)
{
    static bool reporting = false;
    if (reporting)
        return qWarning("%s", error.what());
    const QScopedValueRollback guard(reporting, true);
    ShowError(ErrorText(error));
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("Varnel");
    SetLook();
    SetLanguage();
    SetBusyStateHandler(ShowBusyState);
    TMySqlEngine::WaitCursor = ShowWaitCursor;
    connect(this, &QApplication::focusChanged, this, ScheduleRules);
}

Application::~Application()
{
    SetBusyStateHandler({});
    TMySqlEngine::WaitCursor = {};
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        PrepareWidget(receiver, event);
        return RunCommandKey(receiver, event) || QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportUncaught(error);
        return true;
    }
}

void SetStatusDisplay(std::function<void(const QString&)> display)
{
    statusDisplay = std::move(display);
}

bool OpenUrl(const QUrl& url)
{
    return urlOpener ? urlOpener(url) : QDesktopServices::openUrl(url);
}

void SetUrlOpener(std::function<bool(const QUrl&)> opener)
{
    urlOpener = std::move(opener);
}
