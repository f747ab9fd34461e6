// The costing algorithms on the screen: their list, which is also their picker, and the formula editor.
#pragma once

#include "data/costing/algorithms.h"
#include "ui/lists/row_field.h"

void ShowAlgoritms();
// Without `accept` the list is only looked at and changed, and nothing is chosen.
std::optional<Algoritm> PickAlgoritm(TId current, bool accept = true, RowFilter<Algoritm> filter = {});
// The id 0 adds an algorithm; with `copy` the one loaded is saved as a new one. Gives the id of the saved one.
std::optional<TId> EditAlgoritm(TId id, bool copy = false);
// The description, and each formula on a line of its own.
QString AlgorithmHint(const Algoritm& algorithm);
