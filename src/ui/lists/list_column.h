// The columns of a list. Each kind knows its format, alignment and sort key:
//     Col::Money("Netto", &Invoice::Net).BlankZero()
//     Col::Code("Numer", NumberText).SortBy(&Invoice::Year, &Invoice::Number)
// The same columns make the table of its printout (`report/list_table.h`), which is why a column also knows its sum.
#pragma once

#include "ui/lists/row_field.h"

#include <QColor>
#include <QIcon>
#include <QString>
#include <QStringList>

#include <vector>

// What sets a row or a cell apart. A column's style is laid over its row's.
struct CellStyle {
    bool Bold = false;
    bool Italic = false;
    bool StrikeOut = false;
    bool FixedPitch = false;
    QColor Color = {};
    QColor Background = {};
    QIcon Icon = {}; // A row's icon stands in its first column.

    void Overlay(const CellStyle& other);
};

// Bold for a row that may be chosen, italic for one that may not.
CellStyle AcceptanceStyle(bool accepted);

// One of the two readers is set.
struct SortKey {
    RowReader<qint64> Number = {};
    RowReader<QString> Text = {};
};

enum class ListColumnKind {
    Text,
    Code,
    Position,
    Integer,
    Quantity,
    Price,
    Money,
    Percent,
    Date,
    Duration,
    YesNo,
};

struct ListColumn {
    ListColumn(ListColumnKind kind, QString title, SortKey value);

    // The cell of `row`, which is number `index` of the loaded rows.
    QString CellText(const void* row, int index) const;

    // Asked at every load of the list and when it is printed; a hidden column is never shown.
    bool IsShown() const { return Visible && (!Showing || Showing()); }

    ListColumnKind Kind;
    QString Title;
    QString TitleHint;
    SortKey Value;
    std::function<QString(qint64)> Formatter;
    std::vector<SortKey> Keys;
    bool KeysGiven = false; // by SortBy, for every row, filled or not
    RowReader<CellStyle> Styler;
    RowReader<bool> Filled;
    RowReader<QStringList> LinesBelow;
    std::function<bool()> Showing;
    CellStyle Look;
    Qt::Alignment Alignment = Qt::AlignLeft;
    int Characters = 0;
    int Pixels = 0; // a width that neither the contents nor the title change
    bool Stretches = false;
    bool SortsInReverse = false;
    bool ZeroIsBlank = false;
    bool Visible = true;
    bool Summed = false;
};

// "2026.03.10", as a few lists write their dates.
QString DottedDate(qint64 day);

// A column over rows of one type, with chainable refinements.
template <class Row>
struct ColumnOf : ListColumn {
    using ListColumn::ListColumn;

    ColumnOf& Hint(const QString& hint) { return TitleHint = hint, *this; }
    // Without a width a column fits its contents, and text columns share the room that is left.
    ColumnOf& Width(int characters) { return Characters = characters, Stretches = false, *this; }
    ColumnOf& Pixels(int pixels) { return ListColumn::Pixels = pixels, Stretches = false, *this; }
    ColumnOf& Tight() { return Stretches = false, *this; }
    ColumnOf& Left() { return Alignment = Qt::AlignLeft, *this; }
    ColumnOf& Right() { return Alignment = Qt::AlignRight, Stretches = false, *this; }
    ColumnOf& Centered() { return Alignment = Qt::AlignHCenter, Stretches = false, *this; }
    ColumnOf& Hidden(bool hidden = true) { return Visible = !hidden, *this; }
    // Shown while the condition holds, which the list asks at every load; a printout asks it when it is made.
    ColumnOf& ShownWhen(std::function<bool()> condition) { return Showing = std::move(condition), *this; }
    // Summed on paper.
    ColumnOf& Sum() { return Summed = true, *this; }
    // On paper, further lines in italics under the cell's value, such as the quantity in other units.
    ColumnOf& Below(RowField<Row, QStringList> lines) { return LinesBelow = std::move(lines), *this; }
    // Its ascending order runs from the greatest value down.
    ColumnOf& Reversed() { return SortsInReverse = true, *this; }
    ColumnOf& BlankZero() { return ZeroIsBlank = true, *this; }
    // Leaves the cell empty in the other rows, such as the group rows of a tree.
    ColumnOf& OnlyIf(RowField<Row, bool> filled) { return Filled = std::move(filled), *this; }
    // Another text for a figure, which still sorts by its value.
    ColumnOf& Format(std::function<QString(qint64)> format) { return Formatter = std::move(format), *this; }
    // A date written with dots in place of dashes.
    ColumnOf& Dotted() { return Formatter = DottedDate, *this; }
    ColumnOf& Style(const CellStyle& style) { return Look.Overlay(style), *this; }
    // A figure or code in the list's own font, where it is not in fixed pitch.
    ColumnOf& ListFont() { return Look.FixedPitch = false, *this; }
    ColumnOf& StyleBy(RowField<Row, CellStyle> style) { return Styler = std::move(style), *this; }

    // Sorts by these texts or numbers in place of the column's value; by none, the column leaves the order alone.
    template <class... Getters>
    ColumnOf& SortBy(Getters... getters)
    {
        Keys.clear();
        KeysGiven = true;
        return (ThenBy(getters), ...), *this;
    }

    // Breaks ties.
    template <class Getter>
    ColumnOf& ThenBy(Getter getter)
    {
        if constexpr (std::convertible_to<std::invoke_result_t<Getter, const Row&>, QString>)
            Keys.push_back({.Text = RowField<Row, QString>(getter)});
        else
            Keys.push_back({.Number = RowField<Row, qint64>(getter)});
        return *this;
    }
};

// Each maker takes the title and a member pointer, or a function of `const Row&`.
namespace Col {
template <ListColumnKind Kind>
struct TextMaker {
    template <class Getter>
    ColumnOf<RowOf<Getter>> operator()(const QString& title, Getter getter) const
    {
        return {Kind, title, {.Text = RowField<RowOf<Getter>, QString>(std::move(getter))}};
    }
};

template <ListColumnKind Kind>
struct NumberMaker {
    template <class Getter>
    ColumnOf<RowOf<Getter>> operator()(const QString& title, Getter getter) const
    {
        return {Kind, title, {.Number = RowField<RowOf<Getter>, qint64>(std::move(getter))}};
    }
};

inline constexpr TextMaker<ListColumnKind::Text> Text;
inline constexpr TextMaker<ListColumnKind::Code> Code; // Text in the fixed-pitch font, as wide as its contents.
inline constexpr NumberMaker<ListColumnKind::Integer> Integer;
inline constexpr NumberMaker<ListColumnKind::Quantity> Quantity; // Three decimals.
inline constexpr NumberMaker<ListColumnKind::Price> Price;       // Four decimals.
inline constexpr NumberMaker<ListColumnKind::Money> Money;       // Two decimals.
inline constexpr NumberMaker<ListColumnKind::Percent> Percent;   // One decimal and "%".
inline constexpr NumberMaker<ListColumnKind::Date> Date;         // Empty for day 0, right-aligned as figures are.
inline constexpr NumberMaker<ListColumnKind::Duration> Duration;
inline constexpr NumberMaker<ListColumnKind::YesNo> YesNo;

// 1, 2, ... in the order in which the rows were given.
template <class Row>
ColumnOf<Row> Position(const QString& title = "Lp")
{
    return {ListColumnKind::Position, title, {}};
}
} // namespace Col
