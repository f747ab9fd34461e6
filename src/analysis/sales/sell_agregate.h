// The cross-section sales structure: the sales of a period summed over a key that the user builds from the buyer, the
// receiver, the salesperson and the item at one of five levels.
#pragma once

#include "analysis/sales/aggregate_key.h"
#include "report/document_blocks.h"
#include "ui/lists/list_view.h"

class IndexMaskEdit;
class QWidget;
struct SalesFilter;
class TComboBox;

void ShowAnalizeSellAgregate();
// For one buyer, who stays fixed.
void ExecuteAnalizeSellAgregateFor(TId agentId);

// The key, the name, the net and stock values and their difference; the key's title is that of its components.
ColumnsOf<TSellAgregateItem> AgregateColumns(const QString& keyTitle);

// Put last in the row of "&Parametry analizy", keeps the button 40 pixels in from the list's right edge as the window
// opens: 40 less the margins of the panels that hold the row, which differ between the windows.
QWidget* KeyButtonMargin(int width);

// "&Agregacja" of the cross-section analyses: by kinds the mask is emptied and read-only; at a level only that level's
// positions and those above it can be typed.
TComboBox* NewAgregateLevelChoice();
void FollowAgregateLevel(const TComboBox* level, IndexMaskEdit* mask);

// The rows as the window shows them, the key over the name, under the title and the filter lines; the invoice kinds
// stand at the right.
void PrintAgregateRows(const QString& title, std::vector<Rpt::Field> filters, const SalesFilter& sales,
                       const std::vector<TSellAgregateItem>& rows);
