// Lists in tests: read one as text, and focus, select, tick, sort and drag its rows as a person would.
// A row is named by the text of one of its cells, or else by a piece of its line; a row that is not there throws.
#pragma once

#include "ui/lists/list_view.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using Lines = std::vector<std::string>;

// One line per row from top to bottom: the shown cells joined by " | ", with plain blanks between thousands. A child
// is indented by two blanks, and a tick box reads "[x] ", "[-] " or "[ ] ".
Lines ListLines(const QWidget& window, const QString& list = "VList");
// The cells under one title.
Lines ListCells(const QWidget& window, const QString& title, const QString& list = "VList");
Lines ListTitles(const QWidget& window, const QString& list = "VList");
// The shown items of a list's own menu, each by its caption and, with the keys, a blank and its key when it has one.
Lines ListMenu(const QWidget& window, bool withKeys = true, const QString& list = "VList");
// "left", "centre" or "right": how the cells under the title stand.
std::string AlignmentOf(const QWidget& window, const QString& title, const QString& list = "VList");
// Empty when no row has the focus.
std::string FocusedLine(const QWidget& window, const QString& list = "VList");
// "name | value" for every line of the details pane, once it has caught up with the focus.
Lines DetailLines(const QWidget& window);

CellStyle RowStyle(const QWidget& window, const QString& row, int column = 0, const QString& list = "VList");
// What the list paints now, read from a picture of it: whether the colour is among a cell's pixels (its text's
// strokes, its background), and the cell's background at its left edge.
bool CellShows(const QWidget& window, const QString& row, int column, QColor colour, const QString& list = "VList");
QColor CellBackground(const QWidget& window, const QString& row, int column, const QString& list = "VList");
// Moves the mouse over the row, as a person about to click it, and tells whether the row then looks otherwise.
bool HoveringShadesRow(QWidget& window, const QString& row, const QString& list = "VList");

void FocusRow(QWidget& window, const QString& row, const QString& list = "VList");
// Focuses each named row of a chooser in turn and expects "Akceptuj" enabled on it exactly when the row is to be taken.
void ExpectTaken(QWidget& picker, std::initializer_list<std::pair<const char*, bool>> rows);
void SelectRows(QWidget& window, const QStringList& rows, const QString& list = "VList");
void DoubleClickRow(QWidget& window, const QString& row, const QString& list = "VList");
// Clicks the row's tick box.
void TickRow(QWidget& window, const QString& row, const QString& list = "VList");
void ClickTitle(QWidget& window, const QString& title, const QString& list = "VList");
// Opens or closes a branch as a click on its arrow would.
void ExpandRow(QWidget& window, const QString& row, bool expanded, const QString& list = "VList");
bool IsExpanded(const QWidget& window, const QString& row, const QString& list = "VList");
// Drops the selection of `source` on a row of `target`; without a row, below them all.
void DragRows(QWidget& window, const QString& source, const QString& target, const QString& row = {});
