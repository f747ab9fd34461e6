#include "ui/edits/number_typing.h"

#include "core/numbers.h"

#include <QRegularExpression>

namespace {

constexpr QChar Comma = u',';
constexpr QChar Minus = u'-';
constexpr int GroupLength = 3;

// A number without group separators, cut in two at the caret.
struct Halves {
    QString Left;
    QString Right;
};

QString Ungrouped(QString text)
{
    return text.remove(ThousandsSeparator).remove(' ').replace('.', Comma);
}

qsizetype WholeDigits(const QString& text)
{
    return Ungrouped(text).section(Comma, 0, 0).remove(Minus).size();
}

// A typed comma replaces the old one; a deleted comma comes back, with the caret moved over it.
void PlaceComma(Halves& number, const TextChange& change)
{
    if (Ungrouped(change.Inserted) == Comma) {
        number.Left.remove(Comma).append(Comma);
        number.Right.remove(Comma);
    } else if (!number.Left.contains(Comma) && !number.Right.contains(Comma)) {
        if (change.Erased == TextChange::Delete)
            number.Left.append(Comma);
        else
            number.Right.prepend(Comma);
    }
}

TypedNumber Normalized(const Halves& number, int decimals)
{
    QString text = number.Left + number.Right;
    qsizetype caret = number.Left.size();
    const qsizetype first = text.startsWith(Minus) ? 1 : 0;
    const auto isDigit = [&](qsizetype at) { return at < text.size() && text[at].isDigit(); };

    if (!isDigit(first)) {
        text.insert(first, '0');
        caret += caret >= first ? 1 : 0;
    }
    while (text[first] == '0' && isDigit(first + 1)) {
        text.remove(first, 1);
        caret -= caret > first ? 1 : 0;
    }
    if (decimals > 0)
        text = text.leftJustified(text.indexOf(Comma) + 1 + decimals, '0', true);
    return {text, std::min(caret, text.size()), QString(text).remove(Comma).toLongLong()};
}

void Group(TypedNumber& number, bool caretAfterSeparator)
{
    const qsizetype first = number.Text.startsWith(Minus) ? 1 : 0;
    for (qsizetype at = first + WholeDigits(number.Text) - GroupLength; at > first; at -= GroupLength) {
        number.Text.insert(at, ThousandsSeparator);
        if (at < number.Caret || (at == number.Caret && caretAfterSeparator))
            ++number.Caret;
    }
}

} // namespace

std::optional<TypedNumber> ReformatTypedNumber(const TextChange& change, const NumberLayout& layout)
{
    static const QRegularExpression fraction("^-?[0-9]*,[0-9]*$");
    static const QRegularExpression whole("^-?[0-9]*$");

    Halves halves{Ungrouped(change.Left()), Ungrouped(change.Right())};
    if (halves.Left == "0-")
        halves.Left = "-0";
    if (layout.Decimals > 0)
        PlaceComma(halves, change);
    if (!(layout.Decimals > 0 ? fraction : whole).match(halves.Left + halves.Right).hasMatch())
        return std::nullopt;

    TypedNumber number = Normalized(halves, layout.Decimals);
    // A loaded value may be longer than the layout allows; it can still be corrected and shortened.
    if (WholeDigits(number.Text) > std::max<qsizetype>(layout.Digits, WholeDigits(change.Before)))
        return std::nullopt;
    if (layout.Grouped) {
        const bool deletedSeparator =
            change.Erased == TextChange::Delete && change.Before[change.Start] == ThousandsSeparator;
        Group(number, deletedSeparator || change.Left().endsWith(ThousandsSeparator));
    }
    return number;
}

QString FormatInLayout(qint64 number, const NumberLayout& layout)
{
    const QString text = FormatFixed(number, layout.Decimals, layout.Decimals);
    return layout.Grouped ? text : Ungrouped(text);
}
