#include "report/block.h"

#include <algorithm>

namespace Rpt {
namespace {

constexpr double BoxMarginX = 1.8;
constexpr double BoxMarginY = 1.2;

// Wider than any sheet.
constexpr double Unbounded = 1000;

Blocks ShownOnly(Blocks blocks)
{
    std::erase_if(blocks, [](const Block& block) { return !block.IsShown(); });
    return blocks;
}

Drawing DrawStack(const Blocks& blocks, double gap, const Context& context, double width)
{
    Drawing stack;
    for (const Block& block : blocks) {
        Drawing drawn = block.Draw(context, width);
        if (drawn.Height > 0)
            stack.Place(std::move(drawn), 0, stack.Height > 0 ? stack.Height + gap : 0);
    }
    return stack;
}

Drawing DrawBeside(const Blocks& blocks, double gutter, const Context& context, double width)
{
    double rest = width + gutter;
    int sharing = 0;
    for (const Block& block : blocks) {
        rest -= block.FixedWidth() + gutter;
        sharing += block.FixedWidth() == 0;
    }
    const auto widthOf = [&](const Block& block) {
        return block.FixedWidth() > 0 ? block.FixedWidth() : std::max(1.0, rest / sharing);
    };

    std::vector<Drawing> drawn;
    double height = 0;
    for (const Block& block : blocks)
        height = std::max(height, drawn.emplace_back(block.Draw(context, widthOf(block))).Height);

    Drawing row;
    double x = 0;
    double fixed = -gutter;
    double widestShare = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        fixed += blocks[i].FixedWidth() + gutter;
        if (blocks[i].FixedWidth() == 0)
            widestShare = std::max(widestShare, drawn[i].Width);
        drawn[i].StretchTo(height);
        row.Place(std::move(drawn[i]), x, 0);
        x += widthOf(blocks[i]) + gutter;
    }
    row.Width = std::max(0.0, fixed + sharing * widestShare);
    return row;
}

Block Stacked(const Blocks& blocks, double gap)
{
    const Block stack(Block::Painter(std::bind_front(DrawStack, blocks, gap)));
    return blocks.empty() ? stack : stack.Counting(blocks.front().Amount());
}

Blocks AllBoxed(Blocks blocks)
{
    for (Block& block : blocks)
        block = block.Boxed();
    return blocks;
}

} // namespace

Block::Block(Painter painter) : m_dressing(std::make_shared<const Dressing>(Dressing{.Paint = std::move(painter)})) {}

template <class T, class V>
Block Block::Changed(T Dressing::*field, V value) const
{
    auto dressing = m_dressing ? std::make_shared<Dressing>(*m_dressing) : std::make_shared<Dressing>();
    (*dressing).*field = value;
    Block copy = *this;
    copy.m_dressing = std::move(dressing);
    return copy;
}

template <class T, class V>
Block Block::Changed(T Style::*field, V value) const
{
    auto dressing = m_dressing ? std::make_shared<Dressing>(*m_dressing) : std::make_shared<Dressing>();
    dressing->Look.*field = value;
    Block copy = *this;
    copy.m_dressing = std::move(dressing);
    return copy;
}

// clang-format off
Block Block::Bold(bool bold) const { return Changed(&Style::Bold, bold); }
Block Block::Italic(bool italic) const { return Changed(&Style::Italic, italic); }
Block Block::Mono() const { return Changed(&Style::Face, Typeface::Mono); }
Block Block::Serif() const { return Changed(&Style::Face, Typeface::Serif); }
Block Block::Size(double points) const { return Changed(&Style::Points, points); }
Block Block::Color(Ink ink) const { return Changed(&Style::Color, ink); }
Block Block::Left() const { return Changed(&Style::Alignment, Align::Left); }
Block Block::Center() const { return Changed(&Style::Alignment, Align::Center); }
Block Block::Right() const { return Changed(&Style::Alignment, Align::Right); }
Block Block::NoWrap() const { return Changed(&Style::Wraps, false); }
Block Block::Format(FigureFormat format) const { return Changed(&Style::Format, format); }
Block Block::Dimmed(bool dimmed) const { return dimmed ? Color(Silver) : *this; }
Block Block::Boxed() const { return Changed(&Dressing::Boxed, true); }
Block Block::Shaded(QRgb color) const { return Changed(&Dressing::Shade, std::optional<QRgb>(color)); }
Block Block::MinHeight(double height) const { return Changed(&Dressing::MinHeight, height); }
Block Block::Width(double width) const { return Changed(&Dressing::Width, width); }
Block Block::Span(int columns) const { return Changed(&Dressing::Span, std::max(1, columns)); }
// clang-format on

Block Block::Counting(qint64 amount) const
{
    Block copy = *this;
    copy.m_amount = amount;
    return copy;
}

Block Block::If(bool shown) const
{
    Block copy = *this;
    copy.m_shown = shown;
    return copy;
}

Drawing Block::Draw(const Context& outer, double width) const
{
    if (!m_shown)
        return {};
    if (!m_dressing)
        return DrawContent(outer, width);
    const Dressing& dressing = *m_dressing;
    const Context context = outer.With(dressing.Look);
    if (!dressing.Boxed && !dressing.Shade) {
        Drawing plain = DrawContent(context, width);
        plain.StretchTo(dressing.MinHeight);
        return plain;
    }

    Drawing content = DrawContent(context, width - 2 * BoxMarginX);
    Drawing box{{}, content.Width + 2 * BoxMarginX, std::max(dressing.MinHeight, content.Height + 2 * BoxMarginY)};
    const QRectF rect(0, 0, width, box.Height);
    if (dressing.Shade)
        box.Marks.push_back({.Kind = Mark::Shape::Fill, .Rect = rect, .Color = *dressing.Shade, .ReachesBottom = true});
    if (dressing.Boxed)
        box.Marks.push_back({.Kind = Mark::Shape::Frame, .Rect = rect, .Color = Silver, .ReachesBottom = true});
    box.Place(std::move(content), BoxMarginX, BoxMarginY);
    return box;
}

double Block::NaturalWidth(const Context& outer) const
{
    return Draw(outer, Unbounded).Width;
}

Drawing Block::DrawContent(const Context& context, double width) const
{
    if (m_dressing && m_dressing->Paint)
        return m_dressing->Paint(context, width);
    if (!m_isFigure)
        return DrawText(m_text, context, width);
    return DrawText(FigureText(context), context.With({.Wraps = false}), width);
}

QString Block::FigureText(const Context& context) const
{
    const QString figure = context.Format ? context.Format(m_amount) : QString::number(m_amount);
    const bool blank = figure.isEmpty() || (m_amount == 0 && context.BlankZero);
    return blank ? QString(u' ') : figure;
}

Drawing Block::Measure(const Context& outer, double width) const
{
    if (!m_shown)
        return {};
    if (m_dressing && (m_dressing->Paint || m_dressing->Boxed || m_dressing->Shade))
        return Draw(outer, width);
    const Context context = m_dressing ? outer.With(m_dressing->Look) : outer;
    Drawing size = m_isFigure ? MeasureText(FigureText(context), context.With({.Wraps = false}), width)
                              : MeasureText(m_text, context, width);
    if (m_dressing)
        size.StretchTo(m_dressing->MinHeight);
    return size;
}

Stack::Stack(Blocks blocks, double gap) : Block(Stacked(ShownOnly(std::move(blocks)), gap)) {}

Beside::Beside(Blocks blocks, double gutter)
    : Block(Painter(std::bind_front(DrawBeside, ShownOnly(std::move(blocks)), gutter)))
{
}

Boxes::Boxes(std::initializer_list<Block> blocks) : Block(Beside(AllBoxed(blocks), 0)) {}

Block Gap(double height)
{
    return Block().MinHeight(height);
}

Block Rule()
{
    return Block(Block::Painter([](const Context&, double width) {
        constexpr double Room = 1.5;
        return Drawing{{{Mark::Shape::Frame, QRectF(0, Room / 2, width, 0), Grey}}, 0, Room};
    }));
}

Block Picture(const QImage& image, double height)
{
    const auto shared = std::make_shared<const QImage>(image);
    return Block(Block::Painter([=](const Context& context, double width) {
        if (image.isNull())
            return Drawing{};
        const QSizeF size = QSizeF(image.size()).scaled(width, height, Qt::KeepAspectRatio);
        const QRectF rect(QPointF(context.Indent(width - size.width()), 0), size);
        return Drawing{{{.Kind = Mark::Shape::Image, .Rect = rect, .Image = shared}}, size.width(), size.height()};
    }));
}

} // namespace Rpt
