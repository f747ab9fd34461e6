// How text looks in a printout. Whatever a block leaves unset it takes from the block, column or row around it.
#pragma once

#include "core/definitions/colors.h"
#include "report/drawing.h"

#include <optional>

namespace Rpt {

inline constexpr QRgb Navy = 0x000080;
inline constexpr QRgb Green = 0x008000;
inline constexpr QRgb Grey = 0x707070;
inline constexpr QRgb Silver = 0xB0B0B0;
inline constexpr QRgb LightGrey = 0xF0F0F0;
inline constexpr QRgb Red = 0xC00000;

enum class Align { Left, Center, Right };

// One of the firm's six colour classes, or a fixed 0xRRGGBB.
struct Ink {
    Ink(TPrintColor colorClass) : Class(colorClass) {}
    Ink(QRgb fixed) : Fixed(fixed) {}

    std::optional<TPrintColor> Class;
    QRgb Fixed = 0;
};

// Turns a scaled integer into its text, as `FormatDecimal3` does.
using FigureFormat = QString (*)(qint64);

struct Style {
    std::optional<Typeface> Face{};
    std::optional<bool> Bold{};
    std::optional<bool> Italic{};
    std::optional<double> Points{};
    std::optional<Ink> Color{};
    std::optional<Align> Alignment{};
    std::optional<bool> Wraps{}; // A line that must not wrap is set smaller when it does not fit.
    std::optional<FigureFormat> Format{};
    std::optional<bool> BlankZero{};
};

// The style in force at some place of a printout.
struct Context {
    TPrintColors Palette = PrintColors;
    Font TextFont{};
    QRgb Color = 0;
    Align Alignment = Align::Left;
    bool Wraps = true;
    FigureFormat Format = nullptr;
    bool BlankZero = false;

    Context With(const Style& style) const;

    // Where content starts, given how much of the width it leaves free.
    double Indent(double freeWidth) const;
};

// Breaks at CR and LF, then between words, and inside a word only when it is longer than a line.
Drawing DrawText(const QString& text, const Context& context, double width);

// The size that DrawText finds, its marks left out where that is quicker: a line that fits is only measured.
Drawing MeasureText(const QString& text, const Context& context, double width);

} // namespace Rpt
