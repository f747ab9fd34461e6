#include "ui/message_dialog.h"

#include "ui/controls.h"
#include "ui/layout.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int Margin = 12;
constexpr int IconSize = 32;
constexpr int ButtonWidth = 83;
constexpr int MinimumWidth = 200;
constexpr int NarrowestWrap = 360;
constexpr int WidestLine = 1000;

struct Face {
    const char* Caption;
    ::Icon Icon;
};

constexpr Face KindFaces[] = {{"Ostrzeżenie", Icon::Warning},
                              {"Błąd", Icon::Error},
                              {"Informacja", Icon::Information},
                              {"Potwierdzenie", Icon::Question}};

constexpr Face ButtonFaces[] = {{"Tak", Icon::Accept},      {"Nie", Icon::Remove},          {"Ok", Icon::Accept},
                                {"Rezygnuj", Icon::Cancel}, {"Przerwij", Icon::Stop},       {"Powtorz", Icon::Refresh},
                                {"Ignoruj", Icon::Right},   {"Wszystkie", Icon::SelectAll}, {"Pomoc", Icon::Help}};

class MessageText : public TLabel {
public:
    explicit MessageText(const QString& text) : TLabel("Text", text, LabelStyle::Wrapped) {}

    // A long line wraps into a block, but never in the middle of a word.
    QSize BlockSize() const
    {
        const auto wrappedAt = [this](int width) {
            return fontMetrics().boundingRect(0, 0, width, 0, Qt::TextWordWrap | Qt::TextExpandTabs, text()).size();
        };
        const QSize line = wrappedAt(WidestLine);
        const int squarer = line.width() * line.height() * 4 / std::max(1, line.width() + line.height());
        const int width = wrappedAt(std::max(NarrowestWrap, squarer)).width() + 2;
        return {width, heightForWidth(width)};
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        QApplication::clipboard()->setText(text().replace("\n", "\r\n"));
    }
};

class TMsgDialog : public QDialog {
public:
    TMsgDialog(const QString& text, MsgKind kind, const std::set<MsgButton>& buttons)
    {
        const bool isPlain = kind == MsgKind::Plain;
        const Face& face = KindFaces[isPlain ? 0 : static_cast<int>(kind)];
        setObjectName("TMsgDialog");
        setWindowTitle(" " + (isPlain ? QApplication::applicationName() : QString(face.Caption)));

        const Row message{isPlain ? nullptr : IconImage(face.Icon, IconSize), TextBlock(text)};
        const Column form{message, ButtonRow(buttons)};
        for (const FormItem& part : FormItems{message, form})
            part.Widget()->layout()->setSpacing(Margin);
        form.Widget()->setMinimumWidth(std::max(MinimumWidth, form.Widget()->sizeHint().width()));
        FillWidget(this, form, Margin);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    MsgButton Answer = MsgButton::Cancel;

private:
    // A text too long for the screen scrolls, so that the buttons stay within reach.
    QWidget* TextBlock(const QString& text)
    {
        auto* label = new MessageText(text);
        const QSize block = label->BlockSize().expandedTo({0, IconSize});
        label->setFixedSize(block);
        const QSize room = screen()->availableSize() * 2 / 3;
        if (block.height() <= room.height() && block.width() <= room.width())
            return label;
        auto* scrolled = new QScrollArea;
        scrolled->setFrameShape(QFrame::NoFrame);
        scrolled->setFocusPolicy(Qt::NoFocus);
        scrolled->setWidget(label);
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        scrolled->setFixedSize(block.boundedTo(room) + QSize(bar, bar));
        return scrolled;
    }

    FormItem ButtonRow(const std::set<MsgButton>& answers)
    {
        auto* group = new QButtonGroup(this);
        FormItems row{Stretch{}};
        for (const MsgButton answer : answers) {
            const Face& face = ButtonFaces[static_cast<int>(answer)];
            auto* button = new QPushButton(LoadIcon(face.Icon), face.Caption);
            button->setMinimumWidth(std::max(ButtonWidth, button->sizeHint().width()));
            group->addButton(button, static_cast<int>(answer));
            row.push_back(button);
        }
        row.push_back(Stretch{});
        connect(group, &QButtonGroup::idClicked, this, [this](int id) {
            if (static_cast<MsgButton>(id) == MsgButton::Help)
                return;
            Answer = static_cast<MsgButton>(id);
            accept();
        });
        return Row(row);
    }
};

} // namespace

MsgButton ShowMsgDialog(const QString& text, MsgKind kind, const std::set<MsgButton>& buttons, int timeoutMs)
{
    TMsgDialog dialog(text, kind, buttons);
    if (timeoutMs > 0)
        QTimer::singleShot(timeoutMs, &dialog, &QDialog::reject);
    // A question may come in the middle of long work, under the wait cursor.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    dialog.exec();
    QApplication::restoreOverrideCursor();
    return dialog.Answer;
}

void ShowError(const QString& text)
{
    ShowMsgDialog(text, MsgKind::Error);
}

void ShowWarning(const QString& text)
{
    ShowMsgDialog(text, MsgKind::Warning);
}

void ShowInfo(const QString& text, int timeoutMs)
{
    ShowMsgDialog(text, MsgKind::Information, {MsgButton::Ok}, timeoutMs);
}

bool Confirm(const QString& question)
{
    return ShowMsgDialog(question, MsgKind::Confirmation, {MsgButton::Yes, MsgButton::Cancel}) == MsgButton::Yes;
}

bool AskYesNo(const QString& question)
{
    return ShowMsgDialog(question, MsgKind::Confirmation, {MsgButton::Yes, MsgButton::No}) == MsgButton::Yes;
}

MsgButton AskToSaveChanges(bool canSave)
{
    std::set answers{MsgButton::No, MsgButton::Cancel};
    if (canSave)
        answers.insert(MsgButton::Yes);
    return ShowMsgDialog("Dane nie zostały zapisane.\rCzy chcesz zapisać zmiany?", MsgKind::Confirmation, answers);
}

void RunGuarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        ShowError(ErrorText(error));
    }
}
