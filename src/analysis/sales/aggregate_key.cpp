#include "analysis/sales/aggregate_key.h"

#include "core/definitions/kinds.h"
#include "core/item_code.h"

#include <algorithm>
#include <array>

namespace {

constexpr int Positions = 4;

int Shift(KeyPart part)
{
    return 2 * (static_cast<int>(part) - 1);
}

bool Holds(const std::vector<KeyPart>& order, KeyPart part)
{
    return std::ranges::find(order, part) != order.end();
}

} // namespace

QString KeyPartName(KeyPart part)
{
    switch (part) {
    case KeyPart::Buyer:
        return "Nabywca";
    case KeyPart::Receiver:
        return "Odbiorca";
    case KeyPart::Employer:
        return "Handlowiec";
    case KeyPart::Item:
        return "Indeks";
    case KeyPart::Property:
        return "Właściwość";
    }
    return {};
}

std::vector<KeyPart> KeyParts(KeyKind kind)
{
    using enum KeyPart;
    return kind == KeyKind::CrossSection ? std::vector{Buyer, Receiver, Employer, Item}
                                         : std::vector{Employer, Item, Property};
}

int KeyPosition(AgregateKey key, KeyPart part)
{
    return (key >> Shift(part)) & 3;
}

std::vector<KeyPart> KeyOrder(AgregateKey key, KeyKind kind)
{
    std::vector<KeyPart> order;
    for (int position = 1; position <= Positions; ++position) {
        const std::vector<KeyPart> parts = KeyParts(kind);
        const auto at = std::ranges::find_if(parts, [&](KeyPart part) { return KeyPosition(key, part) == position; });
        if (at == parts.end())
            break;
        order.push_back(*at);
    }
    return order;
}

AgregateKey KeyOf(const std::vector<KeyPart>& order)
{
    AgregateKey key = 0;
    for (size_t index = 0; index < order.size() && index < Positions; ++index)
        key |= int(index + 1) << Shift(order[index]);
    return key;
}

QString AgregateKeyText(AgregateKey key, KeyKind kind)
{
    QStringList names;
    for (const KeyPart part : KeyOrder(key, kind))
        names << KeyPartName(part);
    return names.join(' ');
}

std::vector<KeyPart> KeepKeyRules(KeyKind kind, const std::vector<KeyPart>& before, const std::vector<KeyPart>& after)
{
    if (kind != KeyKind::CrossSection)
        return after;
    using enum KeyPart;
    std::vector<KeyPart> kept = after;
    const auto joined = [&](KeyPart part) { return Holds(after, part) && !Holds(before, part); };
    if (Holds(kept, Receiver) && Holds(kept, Employer))
        std::erase(kept, joined(Receiver) ? Employer : Receiver);
    if (Holds(before, Item) && !Holds(kept, Item)) {
        // Back where it stood among the components that stayed.
        std::vector<KeyPart> restored;
        for (const KeyPart part : before)
            if (part == Item || Holds(kept, part))
                restored.push_back(part);
        for (const KeyPart part : kept)
            if (!Holds(restored, part))
                restored.push_back(part);
        kept = restored;
    }
    return kept;
}

QStringList AgregateLevelNames()
{
    return {"Wg typów", "Poziom 1 xx-...", "Poziom 2 xx-xx-...", "Poziom 3 xx-xx-xx-...", "caly indeks"};
}

bool PassesItemMask(AgregateLevel level, const QString& code, const QString& mask)
{
    if (level == AgregateLevel::Types)
        return true;
    // Laid out as a code, whatever stands at the separators.
    const QString padded = mask.leftJustified(IndexCodeLength);
    const QString full =
        BuildIndexCode(padded.mid(0, 2), padded.mid(3, 2), padded.mid(6, 2), padded.mid(9, 10) + padded.mid(20, 2));
    return MatchCodeMask(full, code) || (level != AgregateLevel::Whole && MatchCodeMask(code, full));
}

std::vector<TSellAgregateItem> BuildAgregateRows(const std::vector<AgregateSum>& sums, AgregateKey key, KeyKind kind,
                                                 AgregateLevel level, const QString& mask)
{
    const std::vector<KeyPart> order = KeyOrder(key, kind);
    std::vector<TSellAgregateItem> rows;
    std::vector<std::array<QString, Positions>> parts;
    std::array<qsizetype, Positions> widths{};
    for (const AgregateSum& sum : sums) {
        const QString code =
            BuildIndexCode(sum.A.leftJustified(2), sum.B.leftJustified(2), sum.C.leftJustified(2), sum.D);
        if (!PassesItemMask(level, code, mask))
            continue;
        const QString kindName = DefIndexTable[sum.Kind].Name;
        std::array<QString, Positions> row;
        for (size_t position = 0; position < order.size(); ++position) {
            switch (order[position]) {
            case KeyPart::Item:
                row[position] = level == AgregateLevel::Types ? kindName : QString(code).remove("-  ").trimmed();
                break;
            case KeyPart::Employer:
                row[position] = sum.Employer;
                break;
            case KeyPart::Buyer:
                row[position] = sum.Buyer;
                break;
            case KeyPart::Receiver:
                row[position] = sum.Receiver;
                break;
            case KeyPart::Property:
                row[position] = sum.Property;
                break;
            }
            widths[position] = std::max(widths[position], row[position].size());
        }
        parts.push_back(row);
        rows.push_back({.Id = TId(rows.size() + 1),
                        .Name = level == AgregateLevel::Types ? kindName : sum.Name,
                        .Netto = sum.Netto,
                        .StockValue = sum.StockValue});
    }
    for (size_t index = 0; index < rows.size(); ++index) {
        QString text;
        for (size_t position = 0; position < order.size(); ++position)
            text += parts[index][position].leftJustified(widths[position] + 1);
        while (text.endsWith(' '))
            text.chop(1);
        rows[index].KeyText = text;
    }
    return rows;
}
