#include "ui/message_dialog.h"

#include "ui/controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int IconSize = 32;
constexpr int Delimiter = 4;
// Each button takes this much of the bar, the gap beside it included.
constexpr int ButtonPitch = 83;
constexpr int ButtonGap = 8;
constexpr int ButtonBarHeight = 33;
constexpr int MinimumWidth = 200;
constexpr int MinimumHeight = 73;
constexpr int NarrowestWrap = 156;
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
    explicit MessageText(const QString& text) : TLabel("Text", text, LabelStyle::Wrapped)
    {
        setAlignment(Qt::AlignCenter);
    }

    // A long single line wraps into a squarer block, but never in the middle of a word.
    QSize BlockSize() const
    {
        const auto wrappedAt = [this](int width) {
            return fontMetrics().boundingRect(0, 0, width, 0, Qt::TextWordWrap | Qt::TextExpandTabs, text()).size();
        };
        const QSize line = wrappedAt(WidestLine);
        if (2 * line.height() >= line.width())
            return line;
        const int squarer = line.width() * line.height() * 4 / (line.width() + line.height());
        return wrappedAt(std::max(NarrowestWrap, squarer));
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

        auto* client = new QWidget;
        client->setObjectName("LClient");
        auto* row = new QHBoxLayout(client);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        int imageWidth = 0;
        if (!isPlain) {
            auto* image = IconImage(face.Icon, IconSize);
            image->setObjectName("Image");
            image->setMaximumHeight(QWIDGETSIZE_MAX);
            image->setAlignment(Qt::AlignCenter);
            row->addWidget(image);
            row->addSpacing(Delimiter);
            imageWidth = IconSize;
        }
        const auto [textBlock, textSize] = TextBlock(text);
        row->addWidget(textBlock, 1);

        auto* bar = ButtonBar(buttons);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(client, 1);
        column->addWidget(bar);

        const int buttonsWidth = std::max(static_cast<int>(buttons.size()) * ButtonPitch, bar->sizeHint().width());
        setFixedSize(std::max(textSize.width() + imageWidth + 12, std::max(MinimumWidth, buttonsWidth)),
                     std::max(MinimumHeight, std::max(textSize.height(), imageWidth) + ButtonBarHeight + 8));
    }

    MsgButton Answer = MsgButton::Cancel;

private:
    // A text too long for the screen scrolls, so that the buttons stay within reach.
    std::pair<QWidget*, QSize> TextBlock(const QString& text)
    {
        auto* label = new MessageText(text);
        const QSize block = label->BlockSize();
        const QSize room = screen()->availableSize() * 2 / 3;
        if (block.height() <= room.height() && block.width() <= room.width())
            return {label, block};
        label->setFixedSize(block);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* scrolled = new QScrollArea;
        scrolled->setFrameShape(QFrame::NoFrame);
        scrolled->setFocusPolicy(Qt::NoFocus);
        scrolled->setWidget(label);
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const QSize shown = block.boundedTo(room) + QSize(bar, bar);
        scrolled->setFixedSize(shown);
        return {scrolled, shown};
    }

    QWidget* ButtonBar(const std::set<MsgButton>& answers)
    {
        auto* bar = new QWidget;
        bar->setObjectName("LButtons");
        bar->setFixedHeight(ButtonBarHeight);
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(ButtonGap);
        row->addStretch();
        auto* group = new QButtonGroup(this);
        for (const MsgButton answer : answers) {
            const Face& face = ButtonFaces[static_cast<int>(answer)];
            auto* button = new QPushButton(LoadIcon(face.Icon), face.Caption);
            // Narrower than the style would make it, as long as the caption and its glyph fit.
            const int fitting =
                button->fontMetrics().horizontalAdvance(button->text()) + button->iconSize().width() + 14;
            button->setFixedWidth(std::max(ButtonPitch - ButtonGap, fitting));
            group->addButton(button, static_cast<int>(answer));
            row->addWidget(button);
        }
        row->addStretch();
        connect(group, &QButtonGroup::idClicked, this, [this](int id) {
            if (static_cast<MsgButton>(id) == MsgButton::Help)
                return;
            Answer = static_cast<MsgButton>(id);
            accept();
        });
        return bar;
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
