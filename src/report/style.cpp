#include "report/style.h"

#include <algorithm>
#include <cmath>

namespace Rpt {
namespace {

// A width that was measured from a text must hold that text in spite of rounding.
constexpr double Slack = 0.01;

QStringView WithoutTrailingBlanks(QStringView text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// How many characters go on the first line, at least one; and the width of the whole text where all of it fits.
std::pair<qsizetype, std::optional<double>> FirstLine(QStringView text, const Font& font, double width)
{
    // A line breaks only after a character that does not fit, and blanks at its end never break it.
    if (const double whole = font.WidthOf(WithoutTrailingBlanks(text)); whole <= width + Slack)
        return {text.size(), whole};
    qsizetype lastBreak = 0;
    double used = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        used += font.WidthOf(text.mid(i, 1));
        if (text[i] == u' ')
            lastBreak = i + 1;
        else if (used > width + Slack)
            return {lastBreak > 0 ? lastBreak : std::max<qsizetype>(i, 1), std::nullopt};
    }
    return {text.size(), std::nullopt};
}

// A line that is the whole of `source` shares its characters. Its width may be known already.
void AppendLine(Drawing& drawing, QStringView line, const QString& source, const Context& context, double width,
                std::optional<double> measured = std::nullopt)
{
    Font font = context.TextFont;
    double needed = measured ? *measured : font.WidthOf(line);
    if (needed > width + Slack) {
        font.Points = std::max(1.0, std::floor(font.Points * width / needed * 10) / 10);
        needed = font.WidthOf(line);
    }
    const double height = context.TextFont.LineHeight();
    const QRectF rect(context.Indent(width - needed), drawing.Height + (height - font.LineHeight()) / 2, needed,
                      font.LineHeight());
    if (!line.isEmpty())
        drawing.Marks.push_back(
            {Mark::Shape::Text, rect, context.Color, font,
             line.size() == source.size() && line.data() == source.data() ? source : line.toString()});
    drawing.Width = std::max(drawing.Width, needed);
    drawing.Height += height;
}

} // namespace

Context Context::With(const Style& style) const
{
    Context inner = *this;
    inner.TextFont = {style.Face.value_or(TextFont.Face), style.Bold.value_or(TextFont.Bold),
                      style.Italic.value_or(TextFont.Italic), style.Points.value_or(TextFont.Points)};
    if (const std::optional<Ink>& ink = style.Color)
        inner.Color = ink->Class ? SwapRedAndBlue(Palette[*ink->Class]) : ink->Fixed;
    inner.Alignment = style.Alignment.value_or(Alignment);
    inner.Wraps = style.Wraps.value_or(Wraps);
    inner.Format = style.Format.value_or(Format);
    inner.BlankZero = style.BlankZero.value_or(BlankZero);
    return inner;
}

double Context::Indent(double freeWidth) const
{
    if (Alignment == Align::Left)
        return 0;
    return Alignment == Align::Center ? freeWidth / 2 : freeWidth;
}

Drawing DrawText(const QString& text, const Context& context, double width)
{
    Drawing drawing;
    if (text.isEmpty())
        return drawing;

    const auto appendParagraph = [&](QStringView rest) {
        do {
            const auto [length, measured] =
                context.Wraps ? FirstLine(rest, context.TextFont, width) : std::pair(rest.size(), std::nullopt);
            AppendLine(drawing, WithoutTrailingBlanks(rest.left(length)), text, context, width, measured);
            rest = rest.mid(length);
        } while (!rest.isEmpty());
    };
    // Most cells are one plain line, which needs no copy.
    const auto special = [](QChar character) { return character == u'\t' || character == u'\r' || character == u'\n'; };
    if (std::ranges::none_of(text, special)) {
        appendParagraph(text);
        return drawing;
    }
    QString plain = text;
    plain.replace(u'\t', u' ').replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    for (QStringView rest : QStringView(plain).split(u'\n'))
        appendParagraph(rest);
    return drawing;
}

Drawing MeasureText(const QString& text, const Context& context, double width)
{
    const auto special = [](QChar character) { return character == u'\t' || character == u'\r' || character == u'\n'; };
    if (text.isEmpty() || std::ranges::any_of(text, special))
        return DrawText(text, context, width);
    const double needed = context.TextFont.WidthOf(WithoutTrailingBlanks(text));
    if (needed > width + Slack)
        return DrawText(text, context, width);
    return {{}, needed, context.TextFont.LineHeight()};
}

} // namespace Rpt
