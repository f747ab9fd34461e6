// The names that every costing formula knows.
#pragma once

#include "core/definitions/code_table.h"

#include <QString>

// An item's four cost components, its four current prices, and the four prices that the formulas compute.
enum class TRecalcConst {
    Materials,
    Tools,
    Services,
    Operations,
    CurrentRegisteredPrice,
    CurrentMinimumPrice,
    CurrentWholesalePrice,
    CurrentRetailPrice,
    RegisteredPrice,
    MinimumPrice,
    WholesalePrice,
    RetailPrice
};

struct TRecalcConstInfo {
    QString Code;
    QString Name;
    qint64 Value;
    bool Target; // Computed by an equation of its own.
};

// The state of an equation in the algorithm editor.
enum class TFormulaState { Unchecked, Ok, Missing, BadFormula, BadResult };

extern const CodeTable<TRecalcConst, TRecalcConstInfo, 12> RecalcConstTable;
extern const CodeTable<TFormulaState, QString, 5> FormulaStateNames;
