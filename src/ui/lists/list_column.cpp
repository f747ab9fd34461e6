#include "ui/lists/list_column.h"

#include "core/dates.h"
#include "core/numbers.h"

namespace {
QString FormatFigure(ListColumnKind kind, qint64 value)
{
    switch (kind) {
    case ListColumnKind::Quantity:
        return FormatDecimal3(value);
    case ListColumnKind::Price:
        return FormatDecimal4(value);
    case ListColumnKind::Money:
        return FormatDecimal2(value);
    case ListColumnKind::Percent:
        return FormatDecimal1(value) + '%';
    case ListColumnKind::Date:
        return FormatDate(value);
    case ListColumnKind::Duration:
        return SecondsToTimeText(value);
    case ListColumnKind::YesNo:
        return value ? "Tak" : "Nie";
    default:
        return QString::number(value);
    }
}
} // namespace

void CellStyle::Overlay(const CellStyle& other)
{
    Bold |= other.Bold;
    Italic |= other.Italic;
    StrikeOut |= other.StrikeOut;
    FixedPitch |= other.FixedPitch;
    if (other.Color.isValid())
        Color = other.Color;
    if (other.Background.isValid())
        Background = other.Background;
    if (!other.Icon.isNull())
        Icon = other.Icon;
}

QString DottedDate(qint64 day)
{
    return ToDate(static_cast<TDay>(day)).toString(u"yyyy.MM.dd");
}

CellStyle AcceptanceStyle(bool accepted)
{
    return {.Bold = accepted, .Italic = !accepted};
}

ListColumn::ListColumn(ListColumnKind kind, QString title, SortKey value)
    : Kind(kind), Title(std::move(title)), Value(std::move(value)), Stretches(kind == ListColumnKind::Text),
      ZeroIsBlank(kind == ListColumnKind::Date)
{
    if (kind != ListColumnKind::Position)
        Keys = {Value};
    Look.FixedPitch = kind != ListColumnKind::Text && kind != ListColumnKind::YesNo;
    if (kind == ListColumnKind::YesNo)
        Alignment = Qt::AlignHCenter;
    else if (!Value.Text)
        Alignment = Qt::AlignRight;
}

QString ListColumn::CellText(const void* row, int index) const
{
    if (Filled && !Filled(row))
        return {};
    if (Value.Text)
        return Value.Text(row);
    const qint64 figure = Value.Number ? Value.Number(row) : index + 1;
    if (figure == 0 && ZeroIsBlank)
        return {};
    return Formatter ? Formatter(figure) : FormatFigure(Kind, figure);
}
