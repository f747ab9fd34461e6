#include "report/logos.h"

#include "data/admin/firm_settings.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int Side = 200;
const QColor Ink(0x1F3A68);
const QColor Accent(0xE8A13A);

QFont LogoFont(int pixelSize)
{
    QFont font(QStringList{"Arial", "Liberation Sans"});
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// A rounded square holding the initials, or the program's "V" when there are none, and the name beside it.
QImage DrawLogo(const QString& initials, const QString& name, int nameSize)
{
    constexpr int NameGap = 50;
    const int nameWidth = name.isEmpty() ? 0 : QFontMetrics(LogoFont(nameSize)).horizontalAdvance(name) + 2 * NameGap;
    QImage image(Side + nameWidth, Side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    painter.drawRoundedRect(QRect(0, 0, Side, Side), 36, 36);
    if (initials.isEmpty()) {
        painter.setPen(QPen(Accent, 30, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(100, 148, 148, 54);
        painter.setPen(QPen(Qt::white, 30, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(52, 54, 100, 148);
    } else {
        painter.setPen(Qt::white);
        painter.setFont(LogoFont(92));
        painter.drawText(QRect(0, 0, Side, Side), Qt::AlignCenter, initials);
    }
    painter.setPen(Ink);
    painter.setFont(LogoFont(nameSize));
    painter.drawText(image.rect().adjusted(Side + NameGap, 0, 0, 0), Qt::AlignVCenter, name);
    return image;
}

QString InitialsOf(const QString& name)
{
    QString initials;
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts))
        if (word.front().isUpper())
            initials += word.front();
    return initials.left(2);
}

} // namespace

QImage LoadFirmMark()
{
    return DrawLogo({}, {}, 1);
}

QImage LoadReportLogo()
{
    return DrawLogo({}, "Varnel", 130);
}

QImage LoadFirmLogo()
{
    const QString headerName = GetStampText().simplified();
    const QString name = headerName.isEmpty() ? GetIdentityName().simplified() : headerName;
    return DrawLogo(InitialsOf(name), headerName, 72);
}
