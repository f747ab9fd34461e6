// How windows share the desktop with the main window's strip and with one another.
#pragma once

#include <QMargins>

class QWidget;

// The line on the screen below which windows are first placed; 0 when there is no strip.
void SetDesktopTop(int y);

// The frame that the window manager gives windows, as a shown one has it, for placing those not yet shown.
void NoteWindowFrame(const QWidget* shown);
void SetWindowFrame(QMargins frame);

// The window that takes the keyboard when the last other one has closed, which not every window manager sees to.
void SetDesktopStrip(QWidget* strip);
void ReturnKeyboardToStrip();

// Centres a window that has no place yet in the room below the strip, shrinking it as far as it must and can.
void PlaceBelowStrip(QWidget* window);

// For a modal window about to appear: has the window manager keep it above the modal window that opened it.
void StackAboveOpener(QWidget* window);

// Shows a window and waits until the window manager has put it up, so that it can be repainted during long work.
void ShowAndPaint(QWidget& window);
