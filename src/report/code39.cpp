#include "report/code39.h"

#include "core/numbers.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

const QLatin1String Alphabet("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*");
constexpr int DataCharacters = 43;
constexpr int Elements = 9;
constexpr int WideUnits = 3;
constexpr int UnitsPerCharacter = 16;

// The nine elements of each character of `Alphabet`, the first bar in the highest bit; 1 is wide.
constexpr std::array<int, DataCharacters + 1> Patterns{
    0x034, 0x121, 0x061, 0x160, 0x031, 0x130, 0x070, 0x025, 0x124, 0x064, 0x109, 0x049, 0x148, 0x019, 0x118,
    0x058, 0x00D, 0x10C, 0x04C, 0x01C, 0x103, 0x043, 0x142, 0x013, 0x112, 0x052, 0x007, 0x106, 0x046, 0x016,
    0x181, 0x0C1, 0x1C0, 0x091, 0x190, 0x0D0, 0x085, 0x184, 0x0C4, 0x0A8, 0x0A2, 0x08A, 0x02A, 0x094};

// A run of ASCII characters written as a shift character and consecutive letters.
struct ShiftedRun {
    char First;
    char Last;
    char Shift;
    char Letter;
};

constexpr std::array<ShiftedRun, 12> ShiftedRuns{{
    {0, 0, '%', 'U'},
    {1, 26, '$', 'A'},
    {27, 31, '%', 'A'},
    {'!', ',', '/', 'A'},
    {'/', '/', '/', 'O'},
    {':', ':', '/', 'Z'},
    {';', '?', '%', 'F'},
    {'@', '@', '%', 'V'},
    {'[', '_', '%', 'K'},
    {'`', '`', '%', 'W'},
    {'a', 'z', '+', 'A'},
    {'{', 127, '%', 'P'},
}};

// Empty for a character that cannot be written.
QString Spell(QChar character, bool fullAscii)
{
    const int code = character.unicode();
    if (fullAscii)
        for (const ShiftedRun& run : ShiftedRuns)
            if (code >= run.First && code <= run.Last)
                return QString(QLatin1Char(run.Shift)) + QChar(run.Letter + code - run.First);
    return Alphabet.left(DataCharacters).contains(character) ? QString(character) : QString();
}

struct Bar {
    int Start;
    int Units;
};

struct Symbol {
    std::vector<Bar> Bars;
    int Units = 0;
    QString Kept;
};

Symbol Encode(const QString& text, const Code39Options& options)
{
    Symbol symbol;
    QString data;
    for (const QChar character : text) {
        const QString spelt = Spell(character, options.FullAscii);
        data += spelt;
        if (!spelt.isEmpty())
            symbol.Kept += character;
    }
    if (options.AddCheck) {
        qsizetype sum = 0;
        for (const QChar character : data)
            sum += Alphabet.indexOf(character);
        data += Alphabet[sum % DataCharacters];
    }

    for (const QChar character : QString(u'*' + data + u'*')) {
        const int pattern = Patterns[Alphabet.indexOf(character)];
        int start = symbol.Units;
        for (int element = 0; element < Elements; ++element) {
            const int units = pattern >> (Elements - 1 - element) & 1 ? WideUnits : 1;
            if (element % 2 == 0)
                symbol.Bars.push_back({start, units});
            start += units;
        }
        symbol.Units += UnitsPerCharacter;
    }
    return symbol;
}

// In a white box over the foot of the bars, as large as a quarter of their height allows.
void DrawCaption(QPainter& painter, QSize image, const QString& text, int module)
{
    constexpr int SmallestPoints = 7;
    constexpr int LargestPoints = 64;
    QFont font = painter.font();
    const auto boxAt = [&](int points) {
        font.setPointSize(points);
        return QFontMetrics(font, painter.device()).size(Qt::TextSingleLine, text) + QSize(2 * module, 2 * module);
    };
    const auto fits = [&](QSize box) { return box.width() < image.width() && box.height() < image.height() / 4; };
    int points = SmallestPoints;
    while (points < LargestPoints && fits(boxAt(points + 1)))
        ++points;

    const QSize size = boxAt(points);
    const QRect box((image.width() - size.width()) / 2, image.height() - size.height() - 3 * module, size.width(),
                    size.height() + module);
    painter.fillRect(box, Qt::white);
    painter.setFont(font);
    painter.drawText(box.translated(module, module), Qt::TextSingleLine, text);
}

} // namespace

Code39Image DrawCode39(QSize size, const QString& text, const Code39Options& options)
{
    const Symbol symbol = Encode(text, options);
    int module = options.ModuleWidth;
    if (module == 0) {
        module = size.width() / symbol.Units;
        module = std::max(1, size.width() < (symbol.Units + 2) * module ? module - 1 : module);
    }

    QImage image((symbol.Units + 2) * module, std::max(1, size.height()), QImage::Format_RGB32);
    image.fill(Qt::white);
    const QString shown = options.ShowText && !options.Caption.isEmpty() ? options.Caption : symbol.Kept;
    QPainter painter(&image);
    for (const Bar& bar : symbol.Bars)
        painter.fillRect(3 * module / 2 + bar.Start * module, 0, bar.Units * module, image.height(), Qt::black);
    if (options.ShowText)
        DrawCaption(painter, image.size(), shown, module);
    painter.end();
    return {image, shown};
}

namespace Rpt {

Block BarCode(const QString& payload, double width, double height)
{
    const Block block(Block::Painter([=, symbol = Encode(payload, {})](const Context& context, double room) {
        constexpr int ClearUnits = 10;
        constexpr double ClearHeight = 0.5;
        Drawing drawing{{}, std::min(width, room), height + 2 * ClearHeight, std::min(width, room)};
        const double unit = drawing.Width / (symbol.Units - 1 + 2 * ClearUnits);
        const double left = context.Indent(room - drawing.Width) + ClearUnits * unit;
        for (const Bar& bar : symbol.Bars)
            drawing.Marks.push_back(
                {Mark::Shape::Fill, QRectF(left + bar.Start * unit, ClearHeight, bar.Units * unit, height)});
        return drawing;
    }));
    return block.Width(width);
}

Block OrderBarCode(TId commisionId)
{
    return BarCode(ZeroPadInt(commisionId, 10), OrderBarCodeWidth, 12);
}

} // namespace Rpt
