#include "support/ui/harness.h"

#include "ui/application.h"
#include "ui/children.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <QDir>
#include <QTest>
#include <QtWidgets>

namespace {

constexpr int SettleRounds = 3;
// A timer that always starts itself again must not hang the test.
constexpr int FlushRounds = 8;

[[noreturn]] void Fail(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

QString WithoutKeyMarks(const QString& caption)
{
    return caption.section(u'\t', 0, 0).remove(u'&');
}

void Activate(QWidget& window)
{
    if (QApplication::activeWindow() != window.window())
        window.activateWindow();
    Settle();
}

bool IsShownOnItsPage(const QWidget* widget)
{
    for (; !widget->isWindow(); widget = widget->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
        auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (pages ? !pages->isTabVisible(pages->indexOf(widget)) : widget->isHidden())
            return false;
    }
    return widget->isVisible();
}

QWidget& Reach(QWidget& window, const QString& name)
{
    Activate(window);
    QWidget& control = FindWidget(window, name);
    if (!IsShownOnItsPage(&control))
        Fail(name + " is hidden");
    TurnToPageOf(&control);
    Settle();
    if (!control.isEnabled())
        Fail(name + " is disabled");
    return control;
}

QWidget* KeyTarget(QWidget& window)
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    QWidget* focused = window.window()->focusWidget();
    return focused ? focused : &window;
}

Command* FindCommand(const QWidget& window, const QString& name)
{
    for (Command* command : ChildrenOfType<Command>(&window)) {
        if (command->objectName() == name)
            return command;
    }
    return nullptr;
}

QWidget* FindShownWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name)
            return window;
    }
    return nullptr;
}

int IndexOfText(int count, const std::function<QString(int)>& textAt, const QString& text)
{
    for (int index = 0; index < count; ++index) {
        if (WithoutKeyMarks(textAt(index)) == WithoutKeyMarks(text))
            return index;
    }
    Fail("There is no \"" + text + "\" to choose");
}

} // namespace

UiSession::UiSession()
{
    UseSettingsFile(m_settingsFolder.filePath("varnel.ini"));
    SetUrlOpener([this](const QUrl& url) {
        OpenedUrls.push_back(url);
        return true;
    });
}

UiSession::~UiSession()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            ForceClose(*window);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetUrlOpener({});
}

void Show(QWidget& window)
{
    window.show();
    Activate(window);
    FlushTimers();
}

QWidget& ShownWindow(const QString& name)
{
    QWidget* window = FindShownWindow(name);
    if (!window)
        Fail("No window " + name + " is shown");
    return *window;
}

bool IsWindowShown(const QString& name)
{
    return FindShownWindow(name) != nullptr;
}

QWidget& FindWidget(const QWidget& window, const QString& name)
{
    auto* control = window.findChild<QWidget*>(name);
    if (!control)
        Fail(window.objectName() + " has no control " + name);
    return *control;
}

void Focus(QWidget& window, const QString& name)
{
    FocusControl(&Reach(window, name));
    Settle();
}

void Type(QWidget& window, const QString& name, const QString& text)
{
    Focus(window, name);
    if (!qobject_cast<QLineEdit*>(KeyTarget(window)))
        Press(window, Qt::CTRL | Qt::Key_A);
    if (text.isEmpty())
        Press(window, Qt::Key_Backspace);
    TypeText(window, text);
}

void Click(QWidget& window, const QString& name)
{
    auto* button = qobject_cast<QAbstractButton*>(&Reach(window, name));
    if (!button)
        Fail(name + " is not a button");
    if (button->focusPolicy() & Qt::ClickFocus)
        button->setFocus(Qt::MouseFocusReason);
    button->click();
    Settle();
}

void Choose(QWidget& window, const QString& name, const QString& text)
{
    QWidget* control = &Reach(window, name);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setCurrentIndex(IndexOfText(
            combo->count(), [&](int i) { return combo->itemText(i); }, text));
    } else if (auto* pages = qobject_cast<QTabWidget*>(control)) {
        const auto captionAt = [&](int i) { return pages->isTabVisible(i) ? pages->tabText(i) : QString(); };
        pages->setCurrentIndex(IndexOfText(pages->count(), captionAt, text));
    } else {
        const auto buttons = control->findChildren<QAbstractButton*>();
        buttons[IndexOfText(
                    int(buttons.size()), [&](int i) { return buttons[i]->text(); }, text)]
            ->click();
    }
    Settle();
}

void ChooseMenu(QWidget& window, const QString& nameOrCaption)
{
    Activate(window);
    for (QAction* action : window.findChildren<QAction*>()) {
        const bool matches =
            action->objectName() == nameOrCaption || WithoutKeyMarks(action->text()) == WithoutKeyMarks(nameOrCaption);
        if (!matches || !action->isEnabled() || !action->isVisible())
            continue;
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        action->trigger();
        return Settle();
    }
    Fail("No menu item " + nameOrCaption + " can be chosen");
}

void Press(QWidget& window, QKeyCombination key)
{
    Activate(window);
    QTest::keyClick(KeyTarget(window), key.key(), key.keyboardModifiers());
    Settle();
}

void TypeText(QWidget& window, const QString& text)
{
    Activate(window);
    for (const QChar letter : text) {
        const bool isBreak = letter == u'\n' || letter == u'\r';
        const auto key = isBreak ? Qt::Key_Return : static_cast<Qt::Key>(letter.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, KeyTarget(window), key, isBreak ? "\r" : QString(letter), Qt::NoModifier);
    }
    Settle();
}

QString TextOf(const QWidget& window, const QString& name)
{
    Settle();
    const QWidget& control = FindWidget(window, name);
    if (const auto* caption = dynamic_cast<const TGroupCaption*>(&control))
        return caption->Caption();
    for (const char* property : {"text", "plainText", "currentText", "title"}) {
        if (const QVariant text = control.property(property); text.isValid())
            return text.toString();
    }
    Fail(name + " shows no text");
}

QString HintOf(const QWidget& window, const QString& name)
{
    Settle();
    const QString hint = FindWidget(window, name).toolTip();
    return Qt::mightBeRichText(hint) ? QTextDocumentFragment::fromHtml(hint).toPlainText() : hint;
}

QString MenuCaptionOf(const QWidget& window, const QString& name)
{
    Settle();
    for (const QAction* action : window.findChildren<QAction*>(name)) {
        if (!action->iconText().isEmpty())
            return action->iconText();
    }
    Fail("No menu item " + name);
}

bool IsEnabled(const QWidget& window, const QString& name)
{
    Settle();
    const Command* command = window.findChild<QWidget*>(name) ? nullptr : FindCommand(window, name);
    return command ? command->IsEnabled() : FindWidget(window, name).isEnabled();
}

bool IsShown(const QWidget& window, const QString& name)
{
    Settle();
    const bool isCommandWithoutButton = !window.findChild<QWidget*>(name) && FindCommand(window, name);
    return !isCommandWithoutButton && IsShownOnItsPage(&FindWidget(window, name));
}

bool IsChecked(const QWidget& window, const QString& name)
{
    Settle();
    return Find<QAbstractButton>(window, name).isChecked();
}

bool IsValid(const QWidget& window, const QString& name)
{
    return CaptionColorOf(window, name) != ErrorColor;
}

QColor CaptionColorOf(const QWidget& window, const QString& name)
{
    Settle();
    for (const QWidget* widget = &FindWidget(window, name); widget; widget = widget->parentWidget()) {
        if (const auto* caption = dynamic_cast<const TGroupCaption*>(widget))
            return caption->Label()->palette().color(QPalette::Active, QPalette::WindowText);
    }
    Fail(name + " has no caption");
}

QString FocusedName(const QWidget& window)
{
    Settle();
    const QWidget* focused = window.focusWidget();
    while (focused && focused->objectName().isEmpty())
        focused = focused->parentWidget();
    return focused ? focused->objectName() : QString();
}

QStringList ButtonCaptions(const QWidget& window)
{
    QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    buttons.removeIf([](const QPushButton* button) { return !button->isVisible(); });
    std::ranges::sort(buttons, {}, [&](const QPushButton* button) { return button->mapTo(&window, QPoint()).x(); });
    QStringList captions;
    for (const QPushButton* button : buttons)
        captions << button->text();
    return captions;
}

void Settle()
{
    for (int round = 0; round < SettleRounds; ++round)
        QCoreApplication::processEvents();
}

void FlushTimers()
{
    for (int round = 0; round < FlushRounds; ++round) {
        Settle();
        std::vector<QPointer<Timer>> pending;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            for (Timer* timer : ChildrenOfType<Timer>(window)) {
                if (timer->IsPending())
                    pending.emplace_back(timer);
            }
        }
        if (pending.empty())
            return;
        std::ranges::stable_sort(pending, {}, [](const Timer* timer) { return timer->interval(); });
        for (const auto& timer : pending) {
            if (timer)
                timer->Flush();
        }
    }
}

void Shot(QWidget& window, const QString& name)
{
    Settle();
    if (qEnvironmentVariableIsSet("VARNEL_SHOTS"))
        Shot(window.grab().toImage(), name);
}

void Shot(const QImage& image, const QString& name)
{
    if (!qEnvironmentVariableIsSet("VARNEL_SHOTS"))
        return;
    const QDir folder(qEnvironmentVariable("VARNEL_SHOTS"));
    EXPECT_TRUE(folder.mkpath(".") && image.save(folder.filePath(name + ".png")));
}
