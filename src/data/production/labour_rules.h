// The arithmetic of labour lines, without SQL: how a planned line is counted against the order's card, and the
// times and values that the windows show.
#pragma once

#include "data/production/labour_documents.h"

#include <map>

// A card line of the order as registration finds it.
struct OpenCardLine {
    TId ItemId = 0;
    TQuantity Open = 0; // `Count` less `Done`.
};

// One flow row that a planned line becomes.
struct PlannedPart {
    std::size_t Line = 0; // Its line in the document.
    TId RequestId = 0;    // 0 for the part outside the card.
    TQuantity Count = 0;
    TQuantity EmployerCount = 0;
    TQuantity Counted = 0; // What the part counts against its card line.
};

// Counts the lines against what their card lines still have open, in line order, each line lowering it for the next.
// What exceeds it, and a line whose card line is not in `card` or plans another item, goes outside the card.
std::vector<PlannedPart> SplitAgainstCard(const TPRList& lines, std::map<TId, OpenCardLine> card);

// The employee's share of a card line's open quantity: the card's share `waste` of its whole `count`, in proportion.
TQuantity EmployerShareOfOpen(TQuantity waste, TQuantity open, TQuantity count);

// `count` of an item whose unit takes `unitTime` seconds; 0 when the unit is not a time.
TSeconds WorkTime(TQuantity count, TSeconds unitTime);

// A booked operation lasts at most a day: "Czas wykonania musi mieścić się między 0:00:00 a 24:00:00".
Result<> CheckExecutedWorkTime(TSeconds time);

// `count` × `price`, rounded once.
TMoney LabourLineValue(TQuantity count, TMoney price);

// The products that a line stands for, in thousandths; a denominator below 1 counts as 1.
TQuantity DetailOperations(const TPRItem& line);
