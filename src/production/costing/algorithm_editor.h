// The form of the costing algorithm's editor: its name, its options, and its four formulas, each checked while it is
// typed, with the names that a formula may use beside it.
#pragma once

#include "data/costing/algorithms.h"

template <class T>
class DictionaryEditor;

void AlgorithmForm(DictionaryEditor<Algoritm>& editor);
