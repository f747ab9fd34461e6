#include "data/items/unit_conversion.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/items/items.h"

std::vector<CountingUnit> LoadCountingUnits(TId itemId)
{
    const std::optional<ItemUnit> base = GetIndexUnit(itemId);
    if (!base)
        return {};
    auto units = SelectAll<CountingUnit>("select U.Id,U.Code,U.Name,R.Nominator,R.Denominator from recount R"
                                         " join unit U on U.Id=R.UnitId where R.VocabularyId=%d and U.Id<>%d"
                                         " order by R.Pos",
                                         itemId, base->Id);
    units.insert(units.begin(), {base->Id, base->Code, base->Name, {}});
    return units;
}

TQuantity ToBaseQuantity(TQuantity quantity, Recount unit)
{
    return MulDiv(quantity, unit.Nominator, unit.Denominator);
}

TQuantity FromBaseQuantity(TQuantity quantity, Recount unit)
{
    return MulDiv(quantity, unit.Denominator, unit.Nominator);
}

TMoney ToBasePrice(TMoney price, Recount unit, TRate rate)
{
    return RoundDiv(Wide(price) * rate * unit.Denominator, Wide(RateScale) * unit.Nominator);
}
