#include "ui/touch_keypad.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

constexpr int TouchTypePixels = 21;
constexpr int TouchListPixels = 17;
constexpr int TouchEditHeight = 32;
constexpr int TouchButtonHeight = 34;
void SendKey(Qt::Key key, const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    // The press may have moved the focus, or closed the window.
    if (QWidget* now = QApplication::focusWidget()) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(now, &release);
    }
}

} // namespace

void UseTouchType(QWidget* window)
{
    QFont font = window->font();
    font.setPixelSize(TouchTypePixels);
    window->setFont(font);
    // Labels keep their weight and colour, and grow to the same size.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        QFont own = label->font();
        if (own.pixelSize() < TouchTypePixels) {
            own.setPixelSize(TouchTypePixels);
            label->setFont(own);
        }
    }
    // Lists keep many columns in view: their type grows less.
    for (QAbstractItemView* list : window->findChildren<QAbstractItemView*>()) {
        QFont own = list->font();
        own.setPixelSize(TouchListPixels);
        list->setFont(own);
    }
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        edit->setMinimumHeight(TouchEditHeight);
    // A button that is larger already, as a keypad's keys are, keeps its size.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (!button->parentWidget() || !qobject_cast<QLineEdit*>(button->parentWidget()))
            button->setMinimumHeight(std::max(button->minimumHeight(), TouchButtonHeight));
}

TouchKeypadShape DefaultKeypad()
{
    return {.Rows = {
                {{"7", Qt::Key_7, "7", "Key7"}, {"8", Qt::Key_8, "8", "Key8"}, {"9", Qt::Key_9, "9", "Key9"}},
                {{"4", Qt::Key_4, "4", "Key4"}, {"5", Qt::Key_5, "5", "Key5"}, {"6", Qt::Key_6, "6", "Key6"}},
                {{"1", Qt::Key_1, "1", "Key1"}, {"2", Qt::Key_2, "2", "Key2"}, {"3", Qt::Key_3, "3", "Key3"}},
                {{",", Qt::Key_Comma, ",", "KeyComma"},
                 {"0", Qt::Key_0, "0", "Key0"},
                 {QString(QChar(0x2190)), Qt::Key_Backspace, {}, "KeyBack"}},
                {{"Enter", Qt::Key_Return, "\r", "KeyEnter", 3}},
            }};
}

TouchKeypad::TouchKeypad(const QString& name, const TouchKeypadShape& shape)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(shape.Gap.width());
    grid->setVerticalSpacing(shape.Gap.height());
    grid->setAlignment(Qt::AlignTop);
    for (int row = 0; row < int(shape.Rows.size()); ++row) {
        int column = 0;
        for (const PadKey& key : shape.Rows[row]) {
            auto* button = new QToolButton(this);
            button->setObjectName(key.Name);
            button->setText(key.Face);
            button->setFocusPolicy(Qt::NoFocus);
            button->setAutoRepeat(key.Key == Qt::Key_Backspace);
            button->setFixedSize(shape.Key.width() * key.Span + shape.Gap.width() * (key.Span - 1), shape.Key.height());
            QFont font = button->font();
            font.setPixelSize(shape.FacePixels);
            font.setBold(true);
            button->setFont(font);
            QObject::connect(button, &QToolButton::clicked, button, [key] {
                if (key.Run)
                    key.Run();
                else
                    SendKey(key.Key, key.Text);
            });
            grid->addWidget(button, row, column, 1, key.Span);
            column += key.Span;
        }
    }
}
