#include "ui/edits/edit_support.h"

#include "ui/fonts.h"

#include <QApplication>
#include <QScreen>

bool IsEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

void UseFixedPitch(QWidget& edit)
{
    QFont font = edit.font();
    SetCourierFont(font);
    edit.setFont(font);
}

void SetReadOnlyLook(QWidget& edit, bool readOnly, const QColor& ground)
{
    const QColor usual = QApplication::palette().color(readOnly ? QPalette::Window : QPalette::Base);
    QPalette colors = edit.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        colors.setColor(group, QPalette::Base, readOnly && ground.isValid() ? ground : usual);
    edit.setPalette(colors);
    edit.setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
}

void ShowUnder(QWidget& popup, QSize size, const QWidget& edit, int overlap)
{
    const QRect screen = edit.screen()->availableGeometry();
    QRect place(edit.mapToGlobal(QPoint(0, edit.height() - overlap)), size);
    if (place.bottom() > screen.bottom())
        place.translate(0, overlap - edit.height() - size.height());
    if (place.right() > screen.right())
        place.moveRight(screen.right());
    popup.setGeometry(place);
    popup.show();
}
