#include "shell/main_window/speed_bar_layout.h"

#include <QRegularExpression>

#include <algorithm>

SpeedBarLayout WithoutOverlaps(SpeedBarLayout places)
{
    std::vector<SpeedButtonPlace*> visible;
    for (SpeedButtonPlace& place : places) {
        if (place.Visible)
            visible.push_back(&place);
    }
    std::ranges::stable_sort(visible, {}, &SpeedButtonPlace::Left);
    int firstFree = -1;
    for (SpeedButtonPlace* place : visible) {
        place->Left = std::max(place->Left, firstFree);
        firstFree = place->Left + SpeedButtonSize;
    }
    return places;
}

QString SpeedBarText(const SpeedBarLayout& places)
{
    QString text;
    for (int index = 0; const SpeedButtonPlace& place : places)
        text +=
            QString("0:%1:%2:%3;").arg(index++).arg(place.Visible ? SpeedButtonOffset : SpeedBarHeight).arg(place.Left);
    return text;
}

SpeedBarLayout ApplySpeedBarText(SpeedBarLayout places, const QString& text)
{
    const QRegularExpression form(R"(^0:(\d{1,5}):(-?\d{1,5}):(-?\d{1,5})$)");
    for (const QString& entry : text.split(';')) {
        const QRegularExpressionMatch match = form.match(entry);
        const size_t index = match.captured(1).toUInt();
        if (match.hasMatch() && index < places.size())
            places[index] = {match.captured(3).toInt(), match.captured(2).toInt() < SpeedButtonSize};
    }
    return places;
}
