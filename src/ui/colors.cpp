#include "ui/colors.h"

#include <QApplication>
#include <QWidget>

void SetTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::WindowText, QPalette::Text})
            palette.setColor(group, role, color.isValid() ? color : QApplication::palette().color(group, role));
    }
    widget->setPalette(palette);
}

void SetBackground(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::Base, QPalette::Button})
            palette.setColor(group, role, color.isValid() ? color : QApplication::palette().color(group, role));
    }
    widget->setPalette(palette);
}
