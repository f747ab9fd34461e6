#include "data/orders/supplier_terms.h"

namespace {

void TakeUnit(SupplierTerms& terms, TId unitId)
{
    terms.UnitId = unitId;
    if (unitId == terms.BaseUnit.Id) {
        terms.UnitCode = terms.BaseUnit.Code;
        terms.Factors = {};
        return;
    }
    const std::optional<CodeName> unit = GetUnitCodeName(unitId);
    terms.UnitCode = unit ? unit->Code : QString();
    terms.Factors = SaneRecount(GetRecount(terms.ItemId, unitId).value_or(Recount{}));
}

} // namespace

SupplierTerms LoadSupplierTerms(AgentItem key)
{
    SupplierTerms terms{.SupplierId = key.AgentId};
    if (key.VocabularyId <= 0)
        return terms;
    terms.ItemId = key.VocabularyId;
    terms.BaseUnit = GetIndexUnit(key.VocabularyId).value_or(ItemUnit{});
    terms.RecordPrice = std::max<TMoney>(GetIndexPrice(key.VocabularyId), 0);
    terms.Sign = key.AgentId > 0 ? GetIndexSign(key) : QString();
    const std::optional<ExPrice> price = key.AgentId > 0 ? GetExPrice(key) : std::nullopt;
    if (!price) {
        TakeUnit(terms, terms.BaseUnit.Id);
        return terms;
    }
    terms.Found = true;
    terms.Binding = true;
    TakeUnit(terms, price->UnitId);
    terms.Quantity = {.MinValue = price->MinValue, .DivValue = price->DivValue};
    terms.Price = price->Price;
    terms.DelayDay = price->DelayDay;
    return terms;
}

SupplierTerms InLineUnit(SupplierTerms terms, TId unitId)
{
    if (terms.ItemId == 0 || unitId == 0 || unitId == terms.UnitId)
        return terms;
    TakeUnit(terms, unitId);
    terms.Quantity = {};
    terms.Binding = false;
    return terms;
}
