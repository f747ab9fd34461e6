// A costing formula: one arithmetic expression over named figures, written by the firm. The algorithm editor checks it
// while it is typed, and the price recalculation evaluates it for every item; both read it through this one parser.
//
//   formula = expr {";"}
//   expr    = term {("+" | "-") term}
//   term    = factor {("*" | "/" | "div" | "mod") factor}
//   factor  = ("+" | "-") factor | number | name | name "(" expr ")" | "(" expr ")"
//
// Every "!" stands for "_" and every "," for ".", so `!MAT` is a name and 1,2 a number. Names are case-blind; a name
// with an argument is one of the functions Abs, Sqr, Sqrt, Trunc, Int, Frac, Round, Exp and Ln, any other is asked of
// the caller by its upper-case text with "!" in place of "_".
#pragma once

#include <QString>

#include <functional>
#include <optional>

enum class FormulaFault {
    None,
    Syntax,     // a token that does not fit, or a name that nobody knows; Line and Position say where
    Arithmetic, // a division by zero, a value out of range, a fraction given to div or mod
};

struct FormulaOutcome {
    FormulaFault Fault = FormulaFault::None;
    long double Value = 0;
    // Of the token at fault, from 0: the line feeds before it, and the other characters before it save carriage
    // returns, counted from the start of the text.
    int Line = 0;
    int Position = 0;

    bool operator==(const FormulaOutcome&) const = default;
};

// The value of a name such as "!MAT" or "MAR", none for a name it does not know.
using FormulaNames = std::function<std::optional<long double>(const QString& name)>;

// The text must not be empty.
FormulaOutcome EvaluateFormula(const QString& text, const FormulaNames& names);

// What the editor shows for an outcome: "Ok", "Błąd (1,6)" or "Błąd wykonania".
QString FormulaOutcomeText(const FormulaOutcome& outcome);
