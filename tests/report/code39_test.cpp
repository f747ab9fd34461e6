#include "report/code39.h"
#include "support/ui/printout.h"

namespace {

QStringList Scanned(const QString& text, Code39Options options)
{
    options.ModuleWidth = 2;
    const QImage bars = DrawCode39({0, 90}, text, options).Image;
    QImage paper(bars.size() + QSize(80, 20), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(40, 10, bars);
    return ScanCode39(paper);
}

} // namespace

TEST(Code39, AScannerReadsBackWhatWasDrawn)
{
    const QString all = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    EXPECT_EQ(Scanned(all, {.FullAscii = false, .AddCheck = false}), QStringList{all});
    EXPECT_EQ(Scanned("AbC*ż1", {.FullAscii = false, .AddCheck = false}), QStringList{"AC1"});
    EXPECT_EQ(Scanned("aż*/:@_~1", {.AddCheck = false}), QStringList{"+A/J/O/Z%V%O%S1"});
    // 12 + 24 + 13 + 14 + 3 + 9 is 75, and 75 modulo 43 is 32.
    EXPECT_EQ(Scanned("CODE39", {.ShowText = true}), QStringList{"CODE39W"});
}

TEST(Code39, TheNarrowBarFollowsTheWidth)
{
    // Five characters with start, check and stop take 80 units, and the margins two more.
    for (const auto& [given, made] : {std::pair{246, 246}, {245, 164}, {240, 164}, {20, 82}})
        EXPECT_EQ(DrawCode39({given, 40}, "12").Image.width(), made) << given;

    EXPECT_EQ(DrawCode39({300, 40}, "aż1", {.Caption = "Jan"}).ShownText, "a1");
    EXPECT_EQ(DrawCode39({300, 40}, "aż1", {.ShowText = true, .Caption = "Jan"}).ShownText, "Jan");
}
