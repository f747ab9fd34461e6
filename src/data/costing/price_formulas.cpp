#include "data/costing/price_formulas.h"

#include "core/definitions/costing_constants.h"
#include "core/numbers.h"

#include <cmath>

namespace {

std::optional<long double> ConstantValue(const TConstAlgoritmList& consts, const QString& name)
{
    for (const TConstAlgoritmRecord& constant : consts) {
        if (constant.Code.trimmed() == name)
            return constant.Value / 100.0L;
    }
    return std::nullopt;
}

std::optional<int> FixedName(const QString& name)
{
    for (int row = 0; row < int(RecalcConstTable.size()); ++row) {
        if (RecalcConstTable[TRecalcConst(row)].Code == name)
            return row;
    }
    return std::nullopt;
}

constexpr int FirstComputed = int(TRecalcConst::RegisteredPrice);
constexpr int FirstCurrent = int(TRecalcConst::CurrentRegisteredPrice);

qint64 PriceOf(const FormulaOutcome& outcome)
{
    if (outcome.Fault != FormulaFault::None)
        return FormulaFailed;
    if (outcome.Value < 0)
        return FormulaNegative;
    const long double hundredths = std::round(outcome.Value * 100);
    return hundredths < 9e18L ? qint64(hundredths) : FormulaFailed;
}

} // namespace

std::array<QString, PriceKinds> FormulasOf(const Algoritm& algorithm)
{
    return {algorithm.FormulaE, algorithm.FormulaM, algorithm.FormulaH, algorithm.FormulaD};
}

void CalculatePrices(TIndexAlgoritmRecord& item, const Algoritm& algorithm, const TConstAlgoritmList& consts)
{
    const auto formulas = FormulasOf(algorithm);
    for (int price = 0; price < PriceKinds; ++price) {
        const auto names = [&](const QString& name) -> std::optional<long double> {
            if (const auto constant = ConstantValue(consts, name))
                return constant;
            const auto row = FixedName(name);
            if (!row)
                return std::nullopt;
            if (*row < FirstCurrent)
                return item.Sums[size_t(*row)] / 10000.0L;
            if (*row < FirstComputed)
                return item.Current[size_t(*row - FirstCurrent)] / 100.0L;
            // Only a price computed before this one, and computed well, is known.
            const int computed = *row - FirstComputed;
            if (computed >= price || item.Computed[size_t(computed)] < 0)
                return std::nullopt;
            return item.Computed[size_t(computed)] / 100.0L;
        };
        item.Computed[size_t(price)] = formulas[size_t(price)].trimmed().isEmpty()
                                           ? FormulaEmpty
                                           : PriceOf(EvaluateFormula(formulas[size_t(price)], names));
    }
}

FormulaNames EditorFormulaNames(const TConstAlgoritmList& consts)
{
    return [consts](const QString& name) -> std::optional<long double> {
        if (const auto constant = ConstantValue(consts, name))
            return constant;
        const auto row = FixedName(name);
        if (!row || *row == int(TRecalcConst::RetailPrice))
            return std::nullopt;
        return RecalcConstTable[TRecalcConst(*row)].Value / 100.0L;
    };
}
