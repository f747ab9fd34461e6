#include "data/orders/order_quantity.h"

#include "core/numbers.h"

#include <algorithm>

Recount SaneRecount(Recount factors)
{
    return {std::max<qint64>(factors.Nominator, 1), std::max<qint64>(factors.Denominator, 1)};
}

TQuantity LineToBase(TQuantity lineCount, Recount lineUnit)
{
    const Recount unit = SaneRecount(lineUnit);
    return MulDiv(lineCount, unit.Nominator, unit.Denominator);
}

TQuantity BaseToLine(TQuantity baseCount, Recount lineUnit)
{
    const Recount unit = SaneRecount(lineUnit);
    return MulDiv(baseCount, unit.Denominator, unit.Nominator);
}

namespace {

// Terms without a package (as a hand-made row may have) ask for none.
TQuantity Package(SupplierQuantityTerms terms)
{
    return std::max<TQuantity>(terms.DivValue, 1);
}

} // namespace

bool QuantityMeetsTerms(TQuantity lineCount, SupplierQuantityTerms terms, bool ignoreTerms)
{
    if (lineCount <= 0)
        return false;
    return ignoreTerms || (lineCount >= terms.MinValue && lineCount % Package(terms) == 0);
}

TQuantity FitQuantityToTerms(TQuantity lineCount, SupplierQuantityTerms terms)
{
    const TQuantity pack = Package(terms);
    const TQuantity raised = std::max(lineCount, terms.MinValue);
    return (raised + pack - 1) / pack * pack;
}

TQuantity OrderedQuantity(TQuantity baseNeed, Recount lineUnit, SupplierQuantityTerms terms, bool ignoreTerms)
{
    const TQuantity converted = BaseToLine(baseNeed, lineUnit);
    return ignoreTerms ? converted : FitQuantityToTerms(converted, terms);
}

TQuantity ReservableOnLine(TQuantity lineCount, TQuantity lineDone, Recount lineUnit)
{
    return LineToBase(std::max<TQuantity>(lineCount - lineDone, 0), lineUnit);
}
