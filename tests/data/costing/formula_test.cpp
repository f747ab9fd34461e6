// The formula language, as the editor shows it and the recalculation reads it.
#include "data/costing/formula.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The firm's MAR, and constants named as a function and an operator.
std::optional<long double> Names(const QString& name)
{
    static const std::map<QString, long double> values{{"MAR", 1.15L}, {"!MAT", 5.64L}, {"!OPR", 15.0L},
                                                       {"ABS", 2.0L},  {"MOD", 3.0L},   {"X1", -4.0L}};
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

struct Case {
    const char* Name;
    const char* Text;
    const char* Shown;     // what the editor shows
    long double Value = 0; // when it is "Ok"
};

const Case Cases[] = {
    {"ASumOfComponents", "!MAT+!OPR", "Ok", 20.64L},
    {"ADecimalComma", "!MAT*1,2", "Ok", 6.768L},
    {"ADecimalPoint", "1.2*10", "Ok", 12},
    {"AnUnderscoreForTheMark", "_mat + _OPR", "Ok", 20.64L},
    {"CaseBlindNamesAndBlanks", "\t mar *\r\n 100 ", "Ok", 115},
    {"PrecedenceAndBrackets", "2+3*4-(1+1)/4", "Ok", 13.5L},
    {"LeftToRight", "20-5-5", "Ok", 10},
    {"SignsStack", "--3*-2", "Ok", -6},
    {"AnExponent", "1,5e2+1E-1", "Ok", 150.1L},
    {"DivAndModTruncate", "-7 div 2*10 + -7 mod 2", "Ok", -31},
    {"TrailingSemicolons", "1+1;;", "Ok", 2},
    {"FunctionsOfOneArgument", "abs(-2)+sqr(3)+sqrt(16)+trunc(-2,7)+int(2,7)+frac(2,5)+exp(0)+ln(1)", "Ok", 16.5L},
    {"RoundGoesToEven", "round(2,5)+round(3,5)*10+round(-2,5)*100", "Ok", -158},
    {"ConstantsNamedAsAFunctionOrAnOperator", "ABS*MOD+abs(MOD) + 7 mod MOD", "Ok", 10},
    {"ANegativeResultIsValid", "X1", "Ok", -4},
    // Where the editor puts the caret: the line feeds before the fault, and the other characters save returns.
    {"AnOperandMissingAtTheEnd", "!MAT+", "Błąd (1,6)"},
    {"AFaultOnTheSecondLine", "1+\r\n2 3", "Błąd (2,5)"},
    {"AnUnknownName", "!MAT+!CD", "Błąd (1,6)"},
    {"AnUnknownFunction", "max(1)", "Błąd (1,1)"},
    {"TwoArgumentsBecomeOneNumber", "abs(1,2,3)", "Błąd (1,8)"},
    {"AConstantIsNoFunction", "MAR(2)", "Błąd (1,1)"},
    {"AnAssignment", "x:=1", "Błąd (1,1)"},
    {"AComparison", "1<2", "Błąd (1,2)"},
    {"APower", "2^2", "Błąd (1,2)"},
    {"APercent", "10%", "Błąd (1,3)"},
    {"AString", "'1'", "Błąd (1,1)"},
    {"AStatement", "if 1 then 2", "Błąd (1,1)"},
    {"ATrailingToken", "1 2", "Błąd (1,3)"},
    {"AnUnclosedBracket", "(1+2", "Błąd (1,5)"},
    {"ALetterOutsideTheNames", "ł", "Błąd (1,1)"},
    {"ABareDecimalPoint", "1.", "Błąd (1,2)"},
    {"DivisionByZero", "1/(MAR-1,15)", "Błąd wykonania"},
    {"DivOfAFraction", "5,5 div 2", "Błąd wykonania"},
    {"ModByZero", "5 mod 0", "Błąd wykonania"},
    {"TheRootOfANegative", "sqrt(-1)", "Błąd wykonania"},
    {"TheLogarithmOfZero", "ln(0)", "Błąd wykonania"},
    {"AnOverflow", "exp(1000000)", "Błąd wykonania"},
    // A later syntax fault is reported before an arithmetic one.
    {"SyntaxBeforeArithmetic", "1/0+", "Błąd (1,5)"},
};

void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.Name;
}

class Formula : public testing::TestWithParam<Case> {};

TEST_P(Formula, IsCheckedAndEvaluated)
{
    const Case& row = GetParam();
    const FormulaOutcome outcome = EvaluateFormula(QString::fromUtf8(row.Text), Names);
    EXPECT_EQ(FormulaOutcomeText(outcome), QString::fromUtf8(row.Shown));
    if (outcome.Fault == FormulaFault::None) {
        EXPECT_NEAR(double(outcome.Value), double(row.Value), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Formula, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.Name; });

} // namespace
