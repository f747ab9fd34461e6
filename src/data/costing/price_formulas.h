// The four prices of an item, computed by the formulas of its costing algorithm from the values of its components,
// its present prices, the firm's constants and the prices computed before.
#pragma once

#include "data/costing/algorithms.h"
#include "data/costing/component_values.h"
#include "data/costing/formula.h"

#include <array>

// The prices in the order of the formulas: the record price, then the minimum, wholesale and retail prices.
enum class TPriceKind { Registered, Minimum, Wholesale, Retail };
inline constexpr int PriceKinds = 4;
using PriceArray = std::array<qint64, PriceKinds>; // hundredths

// Markers in place of a computed price.
inline constexpr qint64 FormulaEmpty = -1;
inline constexpr qint64 FormulaNegative = -2;
inline constexpr qint64 FormulaFailed = -3;

std::array<QString, PriceKinds> FormulasOf(const Algoritm& algorithm);

struct TIndexAlgoritmRecord {
    TId VocabularyId = 0;
    TId AlgoritmId = 0;
    QString Code;
    QString Name;
    QString UnitCode;
    PriceArray Current{};
    PriceArray Computed{}; // or a marker
    ComponentSums Sums{};
    bool Shown = true; // fits the mask of the window
};

using TIndexAlgoritmList = std::vector<TIndexAlgoritmRecord>;

// Fills Computed from Sums, Current and the constants. A formula that names a price that is not computed before it,
// or one that is empty or faulty, fails.
void CalculatePrices(TIndexAlgoritmRecord& item, const Algoritm& algorithm, const TConstAlgoritmList& consts);

// The names a formula may use in the editor, with the value 1,00 for each figure of the item. The retail price is
// not among them, since no formula follows it.
FormulaNames EditorFormulaNames(const TConstAlgoritmList& consts);
