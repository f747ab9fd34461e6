#include "data/dictionaries/price_lists.h"

#include "core/input_limits.h"
#include "data/dictionaries/dictionary.h"

namespace {

const DictionaryTable PriceLists({
    .Table = "pricelist",
    .InUse = "Cennik jest używany przez kontrahenta",
    .UsedBy = {{"agent", "Status"}},
});

bool PriceListNameTaken(const QString& name, TId exceptId)
{
    return Exists("select Id from pricelist where Name='%s' and Id<>%d", name, exceptId);
}

TId FindFreePriceListId()
{
    const TDatabaseIdArray taken = SelectAll<TId>("select Id from pricelist");
    for (TId id = FirstUserPriceList; id <= LastPriceList; ++id) {
        if (std::ranges::find(taken, id) == taken.end())
            return id;
    }
    return NoPriceList;
}

void FillPriceListColumn(TId targetId, const PriceListFill& fill)
{
    if (!PriceListExists(fill.SourceId))
        return;
    // A decimal literal keeps the product exact and beyond the reach of a 64-bit overflow.
    Execute("update catalogue set %s=floor(%d.%.6d*%s+0.5)", GetPriceListColumn(targetId), fill.Factor / RateScale,
            fill.Factor % RateScale, GetPriceListColumn(fill.SourceId));
}

// The factor matters only when the prices are copied.
Result<> CheckFill(const PriceListFill& fill)
{
    if (fill.SourceId == NoPriceList)
        return {};
    return CheckLimit(fill.Factor, InputLimits::CopyFactor, "Przelicznik kopiowania");
}

Sql PriceListSelect()
{
    return Sql("select P.Id,P.Name,P.ValutId,V.Code from pricelist P left join valut V on V.Id=P.ValutId");
}

LookupList PriceListLookup(const Sql& condition)
{
    LookupList lookup =
        SelectAll<LookupItem>("select P.Id,P.Name,concat(P.Name,' - ',V.Code,' (',ifnull(V.Name,''),')')"
                              " from pricelist P join valut V on V.Id=P.ValutId%s order by P.Id",
                              Where({condition}));
    for (LookupItem& item : lookup)
        item.Id = PriceListToLookupId(item.Id);
    return lookup;
}

} // namespace

bool PriceListExists(TId id)
{
    return PriceLists.Exists(id);
}

Sql GetPriceListColumn(TId id)
{
    if (id == RetailPriceList)
        return Sql("HPrice");
    if (id == WholesalePriceList)
        return Sql("MPrice");
    return SqlIf(id >= FirstUserPriceList && id <= LastPriceList, Sql("Price%.2d", id - FirstUserPriceList + 1));
}

void InsertPriceListRow(const PriceList& list)
{
    Execute("insert into pricelist set Id=%d,Name='%s',ValutId=%d", list.Id, list.Name, list.ValutId);
}

Result<TId> InsertPriceList(const PriceList& list, const PriceListFill& fill)
{
    if (const Result<> checked = CheckFill(fill); !checked)
        return Refuse(checked.error());
    return LockedWrite("pricelist write, catalogue write", [&]() -> Result<TId> {
        if (PriceListNameTaken(list.Name, NoPriceList))
            return Refuse("Taki cennik już istnieje");
        const TId id = FindFreePriceListId();
        if (id == NoPriceList)
            return Refuse("Osiągnięto maksymalną ilość cenników");
        InsertPriceListRow({id, list.Name, list.ValutId});
        FillPriceListColumn(id, fill);
        return id;
    });
}

Result<> UpdatePriceList(const PriceList& list, const PriceListFill& fill)
{
    if (const Result<> checked = CheckFill(fill); !checked)
        return checked;
    return LockedWrite("pricelist write, catalogue write", [&]() -> Result<> {
        if (!PriceListExists(list.Id))
            return Refuse("Cennik został skasowany");
        if (PriceListNameTaken(list.Name, list.Id))
            return Refuse("Nazwa cennika nie może się dublować");
        Execute("update pricelist set Name='%s',ValutId=%d where Id=%d", list.Name, list.ValutId, list.Id);
        FillPriceListColumn(list.Id, fill);
        return {};
    });
}

Result<> DeletePriceList(TId id)
{
    return PriceLists.Delete(id);
}

std::optional<PriceList> GetPriceList(TId id)
{
    return SelectOne<PriceList>("%s where P.Id=%d", PriceListSelect(), id);
}

QString GetPriceListValutCode(TId id)
{
    return GetPriceList(id).value_or(PriceList{}).ValutCode;
}

std::vector<PriceList> LoadPriceListList()
{
    return SelectAll<PriceList>("%s order by P.Id", PriceListSelect());
}

LookupList LoadPriceListLookup()
{
    return PriceListLookup({});
}

LookupList LoadPriceListLookupForValut(TId valutId, bool onlyValut)
{
    return PriceListLookup(Sql("P.ValutId=%d", valutId) + SqlIf(!onlyValut, Sql(" or P.Id<%d", FirstUserPriceList)));
}
