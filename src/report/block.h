// The pieces of which a printout is put together. A block is given a width and finds its own height; all lengths
// are millimetres.
#pragma once

#include "report/style.h"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace Rpt {

// A text, a figure or an arrangement of other blocks. Every modifier returns a changed copy.
class Block {
public:
    using Painter = std::function<Drawing(const Context&, double width)>;

    Block() = default;
    Block(const QString& text) : m_text(text) {}
    Block(const char* text) : m_text(text) {}
    explicit Block(Painter painter);

    // Printed in the format of its column, and counted in the column's sums.
    template <std::integral T>
    Block(T figure) : m_amount(static_cast<qint64>(figure)), m_isFigure(true)
    {
    }

    Block Bold(bool bold = true) const;
    Block Italic(bool italic = true) const;
    Block Mono() const;
    Block Serif() const;
    Block Size(double points) const;
    Block Color(Ink ink) const;
    Block Left() const;
    Block Center() const;
    Block Right() const;
    Block NoWrap() const;

    // For a figure that differs from its column.
    Block Format(FigureFormat format) const;

    // Greyed, as a label whose value is missing.
    Block Dimmed(bool dimmed = true) const;

    // A thin frame with an inner margin. Framed neighbours in a `Beside` become equally high.
    Block Boxed() const;
    Block Shaded(QRgb color = LightGrey) const;
    Block MinHeight(double height) const;

    // Its share of a `Beside`; blocks without a width divide the rest equally.
    Block Width(double width) const;

    // The number of table columns that it covers, hidden ones included.
    Block Span(int columns) const;

    // What a cell that is no plain figure adds to its column's sums.
    Block Counting(qint64 amount) const;

    // A block that is left out takes no room at all.
    Block If(bool shown) const;

    bool IsShown() const { return m_shown; }
    double FixedWidth() const { return m_dressing ? m_dressing->Width : 0; }
    int Columns() const { return m_dressing ? m_dressing->Span : 1; }
    qint64 Amount() const { return m_amount; }

    Drawing Draw(const Context& outer, double width) const;

    // The size that Draw finds; a plain text or figure is measured without being drawn.
    Drawing Measure(const Context& outer, double width) const;

    // The width that it takes when nothing makes it wrap.
    double NaturalWidth(const Context& outer) const;

private:
    // All that a plain text or figure does without. A long table holds a block for each of its cells, so those share
    // one empty dressing, and a modifier gives its copy a dressing of its own.
    struct Dressing {
        Painter Paint;
        Style Look;
        std::optional<QRgb> Shade;
        double Width = 0;
        double MinHeight = 0;
        int Span = 1;
        bool Boxed = false;
    };

    template <class T, class V>
    Block Changed(T Dressing::*field, V value) const;
    template <class T, class V>
    Block Changed(T Style::*field, V value) const;
    Drawing DrawContent(const Context& context, double width) const;
    QString FigureText(const Context& context) const;

    QString m_text;
    qint64 m_amount = 0;
    std::shared_ptr<const Dressing> m_dressing;
    bool m_isFigure = false;
    bool m_shown = true;
};
using Blocks = std::vector<Block>;

// Only needed to put a modifier on a text or a figure: `Text("Uwagi").Bold()`, `Text(line.Count).Italic()`.
inline Block Text(Block content)
{
    return content;
}

// One under another. In a table cell it counts as its first block.
struct Stack : Block {
    Stack(std::initializer_list<Block> blocks) : Stack(Blocks(blocks)) {}
    explicit Stack(Blocks blocks, double gap = 0);
};

// Side by side, with a gutter between them.
struct Beside : Block {
    static constexpr double Gutter = 4;

    Beside(std::initializer_list<Block> blocks) : Beside(Blocks(blocks)) {}
    explicit Beside(Blocks blocks, double gutter = Gutter);
};

// Side by side, each in a frame that touches its neighbours: a row of a form.
struct Boxes : Block {
    Boxes(std::initializer_list<Block> blocks);
};

// Empty room: so high in a `Stack`, a share of the width in a `Beside`.
Block Gap(double height = 3);

// A line across the whole width.
Block Rule();

// Keeps its proportions, and is lower than `height` only where it would be too wide.
Block Picture(const QImage& image, double height);

} // namespace Rpt
