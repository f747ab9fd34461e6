#include "report/drawing.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>

namespace Rpt {
namespace {

constexpr double MillimetresPerPoint = MillimetresPerInch / 72;
constexpr double LineSpacing = 1.2;
constexpr double Baseline = 0.93;
constexpr double RuleWidth = 0.15;

// Painting is done in tenths of a point, so that every font has a whole pixel size.
constexpr double UnitsPerPoint = 10;
constexpr double UnitsPerMillimetre = UnitsPerPoint / MillimetresPerPoint;

// Without hinting, kerning and ligatures the width of a text is the sum of its characters at any size.
QFont MakeFont(const Font& font, int pixelSize)
{
    static const std::array<QStringList, 3> families{
        {{"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"}}};
    QFont made(families[static_cast<std::size_t>(font.Face)]);
    made.setPixelSize(std::max(1, pixelSize));
    made.setBold(font.Bold);
    made.setItalic(font.Italic);
    made.setKerning(false);
    made.setHintingPreference(QFont::PreferNoHinting);
    made.setStyleStrategy(QFont::PreferNoShaping);
    return made;
}

// The widths of the characters of one font, each measured when first met. A width is a whole number of 64ths of a
// pixel at a size of 512 pixels, as the font engine gives it, so that a text's width is summed exactly in integers.
class CharacterWidths {
public:
    static constexpr int Em = 512;
    static constexpr double UnitsPerEm = Em * 64;

    qint64 Of(const Font& font, QChar character)
    {
        const char16_t code = character.unicode();
        if (code < m_widths.size() && m_widths[code] != Unknown)
            return m_widths[code];
        return Measured(font, code);
    }

private:
    static constexpr qint32 Unknown = -1;

    qint32 Measured(const Font& font, char16_t code)
    {
        if (code >= m_widths.size())
            m_widths.resize(code + 1, Unknown);
        const double pixels = QFontMetricsF(MakeFont(font, Em)).horizontalAdvance(QString(QChar(code)));
        return m_widths[code] = static_cast<qint32>(std::lround(pixels * 64));
    }

    std::vector<qint32> m_widths;
};

// Painting on a screen samples too few pixels of a much larger image, so it is reduced properly first.
void PaintImage(QPainter& painter, const QRectF& rect, const QImage& image)
{
    const QSize dots = painter.deviceTransform().mapRect(rect).size().toSize();
    const bool reduced = dots.width() < image.width() && !dots.isEmpty();
    painter.drawImage(rect, reduced ? image.scaled(dots, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : image);
}

void PaintMark(QPainter& painter, const Mark& mark, double ruleWidth)
{
    const QRectF rect(mark.Rect.topLeft() * UnitsPerMillimetre, mark.Rect.size() * UnitsPerMillimetre);
    switch (mark.Kind) {
    case Mark::Shape::Text: {
        const double em = mark.TextFont.Points * UnitsPerPoint;
        painter.setFont(MakeFont(mark.TextFont, qRound(em)));
        painter.setPen(QColor(mark.Color));
        painter.drawText(QPointF(rect.left(), rect.top() + em * Baseline), mark.Text);
        break;
    }
    case Mark::Shape::Fill:
        painter.fillRect(rect, QColor(mark.Color));
        break;
    case Mark::Shape::Frame:
        painter.setPen(QPen(QColor(mark.Color), ruleWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        if (rect.height() > 0)
            painter.drawRect(rect);
        else
            painter.drawLine(rect.topLeft(), rect.topRight());
        break;
    case Mark::Shape::Image:
        if (mark.Image)
            PaintImage(painter, rect, *mark.Image);
        break;
    }
}

bool IsDivisible(const Mark& mark)
{
    return mark.Kind == Mark::Shape::Fill || mark.Kind == Mark::Shape::Frame;
}

// One list of a mark's stored fields for both directions; its image, held shared, follows them.
template <class M, class Transfer>
void TransferMark(M& mark, Transfer transfer)
{
    auto& font = mark.TextFont;
    transfer(mark.Kind, mark.Rect, mark.Color, font.Face, font.Bold, font.Italic, font.Points, mark.Text);
}

} // namespace

double Font::WidthOf(QStringView text) const
{
    // Every face in every weight and slant; looked up for each character a line is broken at.
    static std::array<CharacterWidths, 3 * 2 * 2> fonts;
    CharacterWidths& widths = fonts[static_cast<std::size_t>(Face) * 4 + Bold * 2 + Italic];
    qint64 units = 0;
    for (const QChar character : text)
        units += widths.Of(*this, character);
    return static_cast<double>(units) / CharacterWidths::UnitsPerEm * Points * MillimetresPerPoint;
}

double Font::LineHeight() const
{
    return Points * LineSpacing * MillimetresPerPoint;
}

void Drawing::Place(Drawing other, double x, double y)
{
    for (Mark& mark : other.Marks)
        mark.Rect.translate(x, y);
    // Into an empty drawing the marks move at one stroke.
    if (Marks.empty())
        Marks = std::move(other.Marks);
    else
        std::ranges::move(other.Marks, std::back_inserter(Marks));
    Width = std::max(Width, x + other.Width);
    Height = std::max(Height, y + other.Height);
    RigidWidth = std::max(RigidWidth, other.RigidWidth);
}

void Drawing::StretchTo(double height)
{
    constexpr double Tolerance = 0.001;
    if (height <= Height)
        return;
    for (Mark& mark : Marks)
        if (mark.ReachesBottom && mark.Rect.bottom() > Height - Tolerance)
            mark.Rect.setBottom(height);
    Height = height;
}

Drawing Drawing::TakeTop(double height)
{
    // Whatever starts at the very top stays, however high, so that the rest always shrinks.
    const auto moves = [&](const Mark& mark) { return mark.Rect.bottom() > height && mark.Rect.top() > 0; };
    double shift = height;
    for (const Mark& mark : Marks)
        if (!IsDivisible(mark) && moves(mark))
            shift = std::min(shift, mark.Rect.top());

    Drawing top{{}, Width, height};
    std::vector<Mark> rest;
    for (Mark& mark : Marks) {
        const bool divided = IsDivisible(mark) && mark.Rect.top() < height && mark.Rect.bottom() > height;
        if (divided) {
            top.Marks.emplace_back(mark).Rect.setBottom(height);
            mark.Rect.setTop(std::max(shift, mark.Rect.top()));
        } else if (!moves(mark)) {
            top.Marks.push_back(std::move(mark));
            continue;
        }
        mark.Rect.translate(0, -shift);
        rest.push_back(std::move(mark));
    }
    Marks = std::move(rest);
    Height -= shift;
    return top;
}

void PaintPage(QPainter& painter, const Page& page, double dotsPerInch)
{
    const double dotsPerUnit = dotsPerInch / MillimetresPerInch / UnitsPerMillimetre;
    const double ruleWidth = std::max(RuleWidth * UnitsPerMillimetre, 1 / dotsPerUnit);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    painter.setBrush(Qt::NoBrush);
    painter.scale(dotsPerUnit, dotsPerUnit);
    for (const Mark& mark : page.Marks)
        PaintMark(painter, mark, ruleWidth);
    painter.restore();
}

QDataStream& operator<<(QDataStream& stream, const Page& page)
{
    stream << page.Size << static_cast<quint32>(page.Marks.size());
    for (const Mark& mark : page.Marks) {
        TransferMark(mark, [&](const auto&... fields) { (stream << ... << fields); });
        stream << (mark.Image ? *mark.Image : QImage());
    }
    return stream;
}

QDataStream& operator>>(QDataStream& stream, Page& page)
{
    quint32 count = 0;
    stream >> page.Size >> count;
    page.Marks.resize(count);
    for (Mark& mark : page.Marks) {
        TransferMark(mark, [&](auto&... fields) { (stream >> ... >> fields); });
        QImage image;
        stream >> image;
        if (!image.isNull())
            mark.Image = std::make_shared<const QImage>(std::move(image));
    }
    return stream;
}

} // namespace Rpt
