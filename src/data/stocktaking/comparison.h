// The book stock of a warehouse beside what was counted there, as the stocktaking's lists and printouts show it.
#pragma once

#include "data/documents/portions.h"
#include "data/items/item_sql.h"

#include <vector>

struct StockFigures {
    TQuantity Count = 0;
    TMoney Value = 0;

    StockFigures& operator+=(const StockFigures& other);
};

struct ItemComparison {
    ItemLabel Item;
    StockFigures Book = {};
    StockFigures Difference = {}; // The sum of its entries.
    bool Compared = false;        // It has an entry.

    StockFigures Counted() const { return StockFigures(Book) += Difference; }
};

// Every item that has stock or entries in the warehouse, in code order.
std::vector<ItemComparison> LoadComparison(TId stockId);

struct CountedLine {
    ItemLabel Item;
    TQuantity Count = 0;
    TMoney Price = 0;
};

// What was found of the compared items: a line for each portion and each entry outside the book, in code order.
std::vector<CountedLine> LoadCountedLines(TId stockId);

// The item's portions with their entries, then what was found outside the book. `Count` is the book quantity.
TDetailContentList LoadCountedPortions(TId stockId, TId itemId);
