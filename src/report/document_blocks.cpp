#include "report/document_blocks.h"

#include "data/admin/firm_settings.h"
#include "report/logos.h"

#include <algorithm>

namespace Rpt {
namespace {

constexpr double TitlePoints = 16;
constexpr double SmallPoints = 7;
constexpr double LabelGap = 2;
constexpr double FieldSpacing = 0.5;

Drawing DrawFields(const std::vector<Field>& fields, const Context& context, double width)
{
    const Context values = context.With({.Alignment = Align::Left});
    const Context labels = values.With({.Italic = true});
    double labelWidth = 0;
    double valueWidth = 0;
    for (const Field& field : fields) {
        labelWidth = std::max(labelWidth, field.Label.NaturalWidth(labels));
        valueWidth = std::max(valueWidth, field.Value.NaturalWidth(values));
    }
    labelWidth = std::min(labelWidth, std::max(width / 2, width - LabelGap - valueWidth));
    valueWidth = std::min(valueWidth, width - labelWidth - LabelGap);

    const double needed = labelWidth + LabelGap + valueWidth;
    const double x = context.Indent(width - needed);
    const bool atRight = context.Alignment == Align::Right;
    Drawing drawing;
    for (const Field& field : fields) {
        const double y = drawing.Height > 0 ? drawing.Height + FieldSpacing : 0;
        drawing.Place(field.Label.Draw(atRight ? context.With({.Italic = true}) : labels, labelWidth), x, y);
        drawing.Place(field.Value.Draw(atRight ? context : values, valueWidth), x + labelWidth + LabelGap, y);
    }
    drawing.Width = needed;
    return drawing;
}

std::vector<Field> ShownOnly(std::vector<Field> fields)
{
    std::erase_if(fields, [](const Field& field) { return !field.Label.IsShown() || !field.Value.IsShown(); });
    return fields;
}

// `aside` takes the width that it needs, up to a half, and `main` the rest.
Block WithAside(const Block& main, const Block& aside)
{
    return Block(Block::Painter([=](const Context& context, double width) {
        const double needed = std::min(aside.NaturalWidth(context), width / 2);
        return Beside{main, aside.Right().Width(needed).If(needed > 0)}.Draw(context, width);
    }));
}

// The added blanks give an empty text its line, so that neighbouring rules stay level.
Block SignatureBlock(const Signature& signature)
{
    constexpr double RoomToSign = 7;
    return Stack{Text(signature.Above + " ").Size(8).Left(), Gap(RoomToSign),
                 Text(signature.Name + " ").Size(8).NoWrap(), Rule().If(signature.Lined),
                 Text(signature.Caption).Size(signature.CaptionPoints)}
        .Center();
}

} // namespace

Block Title(const QString& title)
{
    return Text(title).Size(TitlePoints).Center();
}

Block DocumentTitle(const QString& title, const Block& aside, const Block& subtitle, bool centred, double points)
{
    const Block text = Text(title).Size(points).Bold();
    return Stack({WithAside(Stack({centred ? text.Center() : text, subtitle}, 1), aside), Rule()}, 1);
}

Block Letterhead()
{
    constexpr double LogoHeight = 14;
    return WithAside(Picture(LoadFirmLogo(), LogoHeight), Text(GetStaticValue(TStaticKey::HeaderInfo)).Size(8));
}

Block Heading(const QString& text)
{
    return Text(text).Size(10).Bold();
}

Fields::Fields(std::vector<Field> fields) : Block(Painter(std::bind_front(DrawFields, ShownOnly(std::move(fields))))) {}

Block Filters(std::vector<Field> filters, QRgb valueColor)
{
    for (Field& filter : filters)
        filter.Value = filter.Value.Mono().Bold().Color(valueColor);
    return Fields(std::move(filters));
}

Block Party(const QString& caption, const QString& name, const Blocks& lines)
{
    return Stack({Text(caption).Size(8).Italic(), Text(name).Size(10).Bold(), Stack(lines, FieldSpacing)}, FieldSpacing)
        .Color(TPrintColor::Formal)
        .Boxed();
}

Block FormField(const QString& caption, const Block& value)
{
    constexpr double RoomToWrite = 5;
    return Stack({Text(caption).Size(SmallPoints).Bold(false).Color(Grey), Stack{value}.MinHeight(RoomToWrite)},
                 FieldSpacing);
}

Block Remarks(const QString& text, const QString& label)
{
    const QString remarks = text.trimmed();
    const Block block = label.isEmpty() ? Text(remarks) : Fields{{label, remarks}};
    return block.Color(TPrintColor::Remarks).If(!remarks.isEmpty());
}

Block AmountDue(const QString& label, const QString& amount)
{
    return WithAside({}, Fields{{Text(label).Italic(false), Text(amount).NoWrap()}}.Size(11).Bold().Shaded().Boxed());
}

Block Signatures(const std::vector<Signature>& signatures)
{
    constexpr double Gutter = 12;
    Blocks blocks;
    for (const Signature& signature : signatures)
        blocks.push_back(SignatureBlock(signature));
    if (blocks.size() == 1)
        blocks.insert(blocks.begin(), 2, Gap());
    else if (blocks.size() == 2)
        blocks.insert(blocks.begin() + 1, Gap().Width(2 * Gutter));
    return Beside(blocks, Gutter);
}

} // namespace Rpt
