#include "support/ui/dialog_script.h"

#include "support/ui/harness.h"
#include "ui/controls.h"
#include "ui/edit_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QPointer>

#include <algorithm>

namespace {

constexpr auto MessageDialogName = "TMsgDialog";

struct Announcement {
    QString Name;
    QString Text;
    std::function<void(QWidget&)> Script;
};

std::vector<Announcement> announcements;
std::function<void(QWidget&)> anyDialogScript;

QString NameOf(const QWidget& dialog)
{
    return dialog.objectName().isEmpty() ? dialog.metaObject()->className() : dialog.objectName();
}

QString MessageOf(const QWidget& dialog)
{
    return NameOf(dialog) == MessageDialogName ? Find<QLabel>(dialog, "Text").text() : QString();
}

void Play(QDialog& dialog)
{
    const auto match = std::ranges::find_if(announcements, [&](const Announcement& announcement) {
        return announcement.Name == NameOf(dialog) && MessageOf(dialog).contains(announcement.Text);
    });
    const bool isAnnounced = match != announcements.end();
    if (!isAnnounced && (!anyDialogScript || NameOf(dialog) == MessageDialogName)) {
        ADD_FAILURE() << "Unexpected dialog " << qPrintable(NameOf(dialog)) << ": " << qPrintable(MessageOf(dialog));
        return;
    }
    const auto script = isAnnounced ? std::move(match->Script) : anyDialogScript;
    if (isAnnounced)
        announcements.erase(match);
    try {
        // A message leaves the timers of the window beneath it alone.
        if (NameOf(dialog) != MessageDialogName)
            Show(dialog);
        script(dialog);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "In dialog " << qPrintable(NameOf(dialog)) << ": " << error.what();
    }
}

} // namespace

void ExpectMessage(const QString& text, MsgButton answer)
{
    const auto press = [answer](QWidget& dialog) {
        QAbstractButton* button = dialog.findChild<QButtonGroup*>()->button(static_cast<int>(answer));
        if (!button)
            throw std::runtime_error("no such button under \"" + MessageOf(dialog).toStdString() + '"');
        button->click();
    };
    announcements.push_back({MessageDialogName, WithLineFeeds(text), press});
}

void ExpectDialog(const QString& name, std::function<void(QWidget&)> script)
{
    announcements.push_back({name, {}, std::move(script)});
}

AnyDialog::AnyDialog(std::function<void(QWidget&)> script)
{
    anyDialogScript = std::move(script);
}

AnyDialog::~AnyDialog()
{
    anyDialogScript = {};
}

void ForceClose(QWidget& window)
{
    // An editor closes its own way, so that it remembers its values and tells whether it holds a saved record.
    if (auto* editor = dynamic_cast<EditDialog*>(&window); editor && editor->isVisible()) {
        editor->ResetModified();
        editor->reject();
    }
    if (auto* dialog = qobject_cast<QDialog*>(&window); dialog && dialog->isVisible())
        dialog->QDialog::done(QDialog::Rejected);
    window.hide();
}

DialogWatch::DialogWatch()
{
    qApp->installEventFilter(this);
}

DialogWatch::~DialogWatch()
{
    for (const Announcement& missed : std::exchange(announcements, {}))
        ADD_FAILURE() << "Never shown: " << qPrintable(missed.Name) << ' ' << qPrintable(missed.Text);
}

bool DialogWatch::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog = event->type() == QEvent::Show && !event->spontaneous() ? qobject_cast<QDialog*>(watched) : nullptr;
    if (!dialog || !dialog->isModal())
        return false;
    const auto play = [dialog = QPointer(dialog)] {
        if (dialog && dialog->isVisible())
            Play(*dialog);
        if (dialog && dialog->isVisible())
            ForceClose(*dialog);
    };
    QMetaObject::invokeMethod(this, play, Qt::QueuedConnection);
    return false;
}
