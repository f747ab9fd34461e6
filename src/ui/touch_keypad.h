// What a window for a touch screen shares: large type, and a keypad that types into the focused edit.
#pragma once

#include <QSize>
#include <QWidget>

// Gives the window and all it holds the large type of a touch screen, and edits and buttons room for a finger.
void UseTouchType(QWidget* window);

#include <functional>
#include <vector>

// A key of a pad: its face and the key that it sends, or what it runs in place of a key. It may span columns.
struct PadKey {
    QString Face;
    Qt::Key Key = Qt::Key_unknown;
    QString Text;
    QString Name;
    int Span = 1;
    std::function<void()> Run = {};
};

struct TouchKeypadShape {
    std::vector<std::vector<PadKey>> Rows;
    QSize Key{60, 60};
    // Between the keys, across and down; a key spanning two columns covers the gap between them.
    QSize Gap{4, 4};
    int FacePixels = 28;
};

// Digits, the decimal comma, Backspace and Enter.
TouchKeypadShape DefaultKeypad();

// Its keys take no focus, so each goes to the control that has it, just as a key of the keyboard would.
class TouchKeypad : public QWidget {
public:
    explicit TouchKeypad(const QString& name = "Keypad", const TouchKeypadShape& shape = DefaultKeypad());
};
