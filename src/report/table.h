// A table of a printout: columns that size themselves, rows, nested groups and sums.
#pragma once

#include "report/block.h"

#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace Rpt {

// Made by one of the functions below. Every modifier returns a changed copy.
struct TableColumn {
    QString Title;
    Style Look{};
    QString Above{};
    Style TitleLook{}; // over the titles' bold
    double FixedWidth = 0;
    bool Shown = true;
    bool Summed = false;
    bool Numbers = false;

    // Summed in group footers and in `Table::AddTotal`.
    TableColumn Sum() const;

    // A column that is left out still takes its cell in every row, so rows are written the same either way.
    TableColumn If(bool shown) const;

    // Needed only for a column that is filled in by hand.
    TableColumn Width(double width) const;

    // Neighbours under the same title share one heading above their own.
    TableColumn Under(const QString& title) const;

    // The column's own title set apart from the others, such as a small figure's in italics.
    TableColumn TitleStyle(const Style& look) const;

    TableColumn BlankZero() const;
    TableColumn Bold() const;
    TableColumn Center() const;
    TableColumn Right() const;
};

// Numbers the detail rows from 1 by itself: `Table::Add` takes no cell for it.
TableColumn NumberColumn(const QString& title = "Lp");

// Wraps, and takes the width that the other columns leave.
TableColumn TextColumn(const QString& title);

// A short text that never wraps, such as a unit.
TableColumn ShortColumn(const QString& title);

// An item code or a document number, in letters of equal width.
TableColumn CodeColumn(const QString& title);

// A scaled integer in any format; the functions after it are the common ones.
TableColumn FigureColumn(const QString& title, FigureFormat format);
TableColumn IntegerColumn(const QString& title);
TableColumn QuantityColumn(const QString& title); // Thousandths, three decimals.
TableColumn PriceColumn(const QString& title);    // Ten-thousandths, four decimals.
TableColumn MoneyColumn(const QString& title);    // Ten-thousandths, two decimals.
TableColumn PercentColumn(const QString& title);  // Tenths, one decimal.
TableColumn DateColumn(const QString& title);     // A day number; 0 is blank.

// The cells of a header or a footer start at the very first column, and a header's last one reaches the right edge.
struct TableGroup {
    int Level = 0; // 0 is the outermost.
    QVariant Key{};
    Blocks Header{};
    Blocks Continued{}; // Printed under the column titles when the group runs on to another page.
    QString Total{};    // The label of a footer with the group's sums.
    Blocks Footer{};    // A footer of the caller's own; the one given last is printed.
};

// A drawing made when it is first asked for.
class LazyDrawing {
public:
    explicit LazyDrawing(Drawing drawing) : m_drawing(std::move(drawing)) {}
    explicit LazyDrawing(std::function<Drawing()> draw) : m_draw(std::move(draw)) {}

    const Drawing& Get() const
    {
        if (!m_drawing)
            m_drawing = m_draw();
        return *m_drawing;
    }

private:
    std::function<Drawing()> m_draw;
    mutable std::optional<Drawing> m_drawing;
};

// A strip across the page, the unit in which a report is broken into pages.
struct Band {
    Drawing Content;
    bool KeepWithNext = false;
    // Printed first when the band opens a page. Few bands do, so it is drawn only for those that ask for its height.
    std::shared_ptr<const LazyDrawing> PageTop{};
};

// Told now and then how many percent of a long table are laid out.
using Progress = std::function<void(int percent)>;

class Table {
public:
    Table(std::initializer_list<TableColumn> columns) : Table(std::vector<TableColumn>(columns)) {}
    explicit Table(std::vector<TableColumn> columns);

    Block Caption; // Stands over the column titles on every page.
    double Points = 8;
    bool Striped = false; // Every second detail row is tinted.
    // The column titles stand under the header of each outermost group, and at the top of a page that a group runs
    // on to, rather than once above the table.
    bool TitlesUnderGroups = false;
    QRgb TitleTint = 0xE0E0E0; // The background of the column titles.

    // A detail row. Missing cells at the end are empty; a cell too many is a logic error.
    void Add(Blocks cells, const Style& look = {});
    // A row left out that still takes its turn in the striping.
    void PassStripe() { ++m_passedStripes; }

    // Call it before every row: it acts only when the key differs from that of the open group of its level, and
    // then closes that group and those inside it. A group without a key always starts anew.
    void Group(TableGroup group);

    // A row that is neither numbered nor summed. Cells start at the very first column; the last reaches the edge.
    void AddNote(Blocks cells, const Style& look = {});

    // Closes the groups and prints the sums of all detail rows so far.
    void AddTotal(const QString& label = "Razem: ");

    // Closes the groups and prints a summary row of the caller's own. Cells start at the very first column.
    void AddSummary(Blocks cells, const Style& look = {});

    // No detail row was added.
    bool IsEmpty() const { return m_details == 0; }

    // With the column titles on every page, and no header or sum parted from its rows. They are handed over in runs
    // as they are made, each ending with a band that is not kept with the next, so that a long table's drawings are
    // never all held at once.
    using BandRun = std::function<void(std::vector<Band> run)>;
    void Bands(const Context& context, double width, const BandRun& take, const Progress& progress = {}) const;

    // The whole table as one piece, to stand beside something.
    Block AsBlock() const;

private:
    enum class RowKind { Detail, Note, Header, Summary };

    struct TableRow {
        RowKind Kind;
        Blocks Cells;
        Style Look{};
        std::optional<QRgb> Tint{};
        std::shared_ptr<const std::vector<TableRow>> Continued{}; // The headers to repeat above it.
        int Level = 0;                                            // of a header's group
    };

    struct OpenGroup {
        TableGroup Definition;
        std::vector<qint64> Sums;
    };

    class Layout;

    void Push(TableRow row);
    void CloseGroups(int level);
    void NoteOpenGroups();
    Blocks SumCells(const QString& label, const std::vector<qint64>& sums) const;
    TableRow HeaderRow(Blocks cells, int level) const;
    Blocks Reaching(Blocks cells) const;

    std::vector<TableColumn> m_columns;
    std::vector<TableRow> m_rows;
    std::vector<OpenGroup> m_groups;
    std::shared_ptr<const std::vector<TableRow>> m_continued;
    std::vector<qint64> m_sums;
    int m_details = 0;
    int m_passedStripes = 0;
};

} // namespace Rpt
