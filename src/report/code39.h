// Code 39 bar codes, as a bitmap for a window and as a block for a printout.
#pragma once

#include "core/types.h"
#include "report/block.h"

#include <QImage>
#include <QString>

struct Code39Options {
    bool FullAscii = true; // Otherwise characters outside the symbology's own 43 are dropped.
    bool AddCheck = true;  // The modulo-43 check character.
    bool ShowText = false;
    QString Caption{};   // Shown in place of the text.
    int ModuleWidth = 0; // Pixels of a narrow bar; 0 fits the symbol to the width.
};

struct Code39Image {
    QImage Image;
    QString ShownText;
};

// The image is as wide as the symbol: mostly a little less than `size`, and more when even one pixel is too wide.
Code39Image DrawCode39(QSize size, const QString& text, const Code39Options& options = {});

namespace Rpt {

// Full ASCII with the check character and no text. The bars are shapes, sharp at any resolution; `width` includes
// the clear zones that a scanner needs.
Block BarCode(const QString& payload, double width = 60, double height = 9);

// A production order as the terminals read it: its id in ten digits, without a kind, since they expect an order
// unless told otherwise.
inline constexpr double OrderBarCodeWidth = 56;
Block OrderBarCode(TId commisionId);

} // namespace Rpt
