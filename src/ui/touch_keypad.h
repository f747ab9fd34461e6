// What a window for a touch screen shares: large type, and a keypad that types into the focused edit.
#pragma once

#include <QWidget>

// Gives the window and all it holds the large type of a touch screen, and edits and buttons room for a finger.
void UseTouchType(QWidget* window);

// Digits, the decimal comma, Backspace and Enter. Its keys take no focus, so each goes to the control that has it,
// just as a key of the keyboard would.
class TouchKeypad : public QWidget {
public:
    explicit TouchKeypad(const QString& name = "Keypad");
};
