#include "ui/window.h"

#include "ui/children.h"
#include "ui/desktop.h"
#include "ui/edits/date_edit.h"
#include "ui/message_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>

#include <map>

namespace {

constexpr int WindowMargin = 8;
constexpr auto PlacementKey = "Placement";

std::map<QString, QPointer<Window>> singleWindows;

QString SplitterKey(qsizetype index)
{
    return QString("Splitter%1").arg(index);
}

} // namespace

Window::Window(const QString& name, const QString& caption, QSize minimumSize) : m_minimumSize(minimumSize)
{
    setObjectName(name);
    setWindowTitle(caption);
}

void Window::SetLayout(const FormItem& form)
{
    FillWidget(this, form, WindowMargin);
    ArrangeTabOrder(this);
}

void Window::SetFirstSize(QSize size)
{
    m_firstSize = size;
}

Command* Window::AddCommand(CommandInfo info)
{
    return new Command(this, std::move(info));
}

Command* Window::AddAcceptCommand(Predicate enabled, const QString& caption)
{
    return AddCommand({.Name = "BtnOk",
                       .Caption = caption,
                       .Key = Qt::Key_Return,
                       .Icon = Icon::Accept,
                       .Enabled = std::move(enabled),
                       .Run = [this] { accept(); }});
}

Command* Window::AddCancelCommand(const QString& caption)
{
    return AddCommand(
        {.Name = "BtnCancel", .Caption = caption, .Key = Qt::Key_Escape, .Icon = Icon::Cancel, .Run = [this] {
             reject();
         }});
}

Timer* Window::AddTimer(std::function<void()> run)
{
    return new Timer(this, std::move(run));
}

Timer* Window::AddReloadTimer(std::function<void()> reload)
{
    Timer* timer = AddTimer(std::move(reload));
    timer->WaitWhile([this] { return !DatesAreWhole(); });
    return timer;
}

bool Window::DatesAreWhole() const
{
    return !HoldsUnfinishedDate(this);
}

bool Window::ShowModal()
{
    m_closed = false;
    PrepareToShow();
    return (m_closed ? result() : exec()) == Accepted;
}

Settings Window::Stored() const
{
    return Settings(objectName());
}

void Window::setVisible(bool visible)
{
    if (!visible)
        return QDialog::setVisible(false);
    m_closed = false;
    PrepareToShow();
    if (std::exchange(m_hidden, false))
        RunGuarded([this] { OnShownAgain(); });
    if (!m_closed)
        QDialog::setVisible(true);
}

void Window::done(int result)
{
    // The close query may itself close the window, by saving it; that result stands.
    if (m_closed || !CanClose() || m_closed)
        return;
    m_closed = true;
    for (Timer* timer : ChildrenOfType<Timer>(this))
        timer->Stop();
    if (isVisible())
        StorePlacement();
    setResult(result);
    RunGuarded([this] { OnClose(); });
    if (m_hidesOnClose && !isModal()) {
        m_hidden = true;
        QDialog::setVisible(false);
    } else {
        QDialog::done(this->result());
    }
    ReturnKeyboardToStrip();
}

bool Window::CloseForGood()
{
    const bool hides = std::exchange(m_hidesOnClose, false);
    if (close())
        return true;
    m_hidesOnClose = hides;
    return false;
}

bool Window::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        KeepMinimumSize();
    return QDialog::event(event);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    if (!IsDialogKey(*event))
        return event->ignore();
    const bool isEscape = event->key() == Qt::Key_Escape;
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && !isEscape)
        return button->click();
    if (!Command::DispatchKey(focusWidget() ? focusWidget() : this, *event) && isEscape)
        reject();
}

void Window::PrepareToShow()
{
    if (std::exchange(m_prepared, true))
        return;
    OnFirstShow();
    if (m_closed)
        return;
    ApplyRules(this);
    RestorePlacement();
    if (QWidget* first = FirstTabStop(this); first && !focusWidget())
        first->setFocus(Qt::TabFocusReason);
}

// A minimum set on the window overrules that of its form, which may grow when more of it is shown.
void Window::KeepMinimumSize()
{
    if (m_minimumSize.isValid())
        setMinimumSize(m_minimumSize.expandedTo(minimumSizeHint()));
}

void Window::RestorePlacement()
{
    ensurePolished();
    // Texts filled in since the form was laid out have not yet reached the sizes that its layouts keep: a widget not
    // yet shown tells only its own place in the layout of a change.
    for (QWidget* child : findChildren<QWidget*>())
        child->updateGeometry();
    for (QLayout* layout : findChildren<QLayout*>())
        layout->invalidate();
    KeepMinimumSize();
    if (!restoreGeometry(Stored().Value(PlacementKey).toByteArray())) {
        const QSize wanted = m_firstSize.isValid() ? m_firstSize : sizeHint();
        resize(wanted.boundedTo(screen()->availableSize()));
        PlaceBelowStrip(this);
    }
    const auto splitters = findChildren<QSplitter*>();
    for (qsizetype i = 0; i < splitters.size(); ++i)
        splitters[i]->restoreState(Stored().Value(SplitterKey(i)).toByteArray());
}

void Window::StorePlacement()
{
    Stored().Set(PlacementKey, saveGeometry());
    const auto splitters = findChildren<QSplitter*>();
    for (qsizetype i = 0; i < splitters.size(); ++i)
        Stored().Set(SplitterKey(i), splitters[i]->saveState());
}

void NoticeChanges()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<Window*>(widget); window && window->isVisible())
            window->OnChangesNoticed();
    }
}

void ShowForm(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    if (!window->isVisible())
        return;
    window->raise();
    window->activateWindow();
}

void TurnToPageOf(QWidget* control)
{
    for (QWidget* page = control; page->parentWidget(); page = page->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        if (auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            pages->setCurrentWidget(page);
    }
}

void FocusControl(QWidget* control)
{
    TurnToPageOf(control);
    // The change that calls for the focus may be the one that enables the control.
    if (control->window()->isVisible())
        ApplyRules(control);
    QWidget* stop = control->focusPolicy() == Qt::NoFocus ? FirstTabStop(control) : nullptr;
    (stop ? stop : control)->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}

Window* KeepSingleWindow(const QString& key, const std::function<std::unique_ptr<Window>()>& build)
{
    if (Window* open = FindSingleWindow(key))
        return open;
    std::unique_ptr<Window> window = build();
    if (!window)
        return nullptr;
    window->setWindowFlags(Qt::Window);
    QObject::connect(window.get(), &QDialog::finished, window.get(), [key, closed = window.get()] {
        singleWindows.erase(key);
        closed->deleteLater();
    });
    return singleWindows[key] = window.release();
}

Window* ShowSingleWindow(const QString& key, const std::function<std::unique_ptr<Window>()>& build)
{
    const bool built = FindSingleWindow(key) == nullptr;
    const QPointer<Window> window = KeepSingleWindow(key, build);
    if (!window)
        return nullptr;
    ShowForm(window);
    if (window && window->isVisible())
        return window;
    // It closed at once.
    if (window && built) {
        singleWindows.erase(key);
        window->deleteLater();
    }
    return nullptr;
}

Window* FindSingleWindow(const QString& key)
{
    const auto found = singleWindows.find(key);
    return found == singleWindows.end() ? nullptr : found->second.data();
}

bool CloseSingleWindows()
{
    // Closing a window takes it off the map, so the loop runs over a copy.
    for (const auto& [key, window] : std::map(singleWindows)) {
        // A hidden one, such as a watch, has no user to ask and goes with the rest.
        if (window && !window->isVisible()) {
            singleWindows.erase(key);
            window->deleteLater();
            continue;
        }
        if (window && !window->CloseForGood()) {
            ShowForm(window);
            return false;
        }
    }
    return true;
}
