// What the edits share besides their base class.
#pragma once

#include <QKeyEvent>
#include <QWidget>

bool IsEnter(const QKeyEvent& key);
void UseFixedPitch(QWidget& edit);
// A read-only edit lies on the given ground and is no tab stop.
void SetReadOnlyLook(QWidget& edit, bool readOnly, const QColor& ground = {});
// Shows the popup under the edit, or above it where the screen ends; `overlap` pixels of it lie over the edit.
void ShowUnder(QWidget& popup, QSize size, const QWidget& edit, int overlap = 0);
