#include "data/dictionaries/currencies.h"

#include "data/dictionaries/dictionary.h"
#include "data/dictionaries/price_lists.h"

namespace {

const Dictionary<Valut> Valuts(
    {
        .Table = "valut",
        .CodeTaken = "Taka waluta już istnieje",
        .Gone = "Waluta została skasowana",
        .InUse = "Valuta użyta jako obowiązująca",
        .UsedBy = {{"agent", "ValutId"},
                   {"ueinvoice", "ValutId"},
                   {"exinvoice", "ValutId"},
                   {"payment", "ValutId"},
                   {"imordercard", "ValutId"},
                   {"exordercard", "ValutId"},
                   {"pricelist", "ValutId"},
                   {"paymentcode", "ValutId"}},
    },
    {
        {"Code", &Valut::Code, ColumnRole::Key},
        {"Name", &Valut::Name},
        {"Base", &Valut::Base, ColumnRole::Fixed},
    });

constexpr auto BaseIsFixed = "Bezpośrednia zmiana obowiązującej waluty nie jest możliwa";

} // namespace

bool ValutExists(TId id)
{
    return Valuts.Exists(id);
}

TId InsertValutRow(const Valut& valut)
{
    return Valuts.InsertRow({.Code = valut.Code, .Name = valut.Name});
}

void SetBaseValut(TId id)
{
    Execute("update valut set Base=(Id=%d)", id);
    Execute("update pricelist set ValutId=%d where Id<%d", id, FirstUserPriceList);
}

Result<TId> InsertValut(const Valut& valut)
{
    return LockedWrite("valut write, pricelist write", [&]() -> Result<TId> {
        OrThrow(Valuts.CheckNew(valut));
        if (valut.Base && GetBaseValut())
            return Refuse(BaseIsFixed);
        const TId id = InsertValutRow(valut);
        if (valut.Base)
            SetBaseValut(id);
        return id;
    });
}

Result<> UpdateValut(const Valut& valut)
{
    const Sql locks("valut write, pricelist write, agent write, ueinvoice write, exinvoice write, payment write,"
                    " paymentcode write, imordercard write, exordercard write");
    return LockedWrite(locks, [&]() -> Result<> {
        OrThrow(Valuts.Update(valut));
        const TId baseId = GetBaseValutId();
        if (!valut.Base || valut.Id == baseId)
            return {};
        if (Valuts.Used(valut.Id) || Valuts.Used(baseId))
            return Refuse(BaseIsFixed);
        SetBaseValut(valut.Id);
        return {};
    });
}

Result<> DeleteValut(TId id)
{
    return Valuts.Delete(id);
}

std::optional<Valut> GetValut(TId id)
{
    return Valuts.Get(id);
}

std::optional<CodeName> GetValutCodeName(TId id)
{
    return Valuts.GetCodeName(id);
}

std::optional<Valut> GetBaseValut()
{
    return Valuts.First(Sql("Base=1"));
}

std::optional<CodeName> GetBaseValutCodeName()
{
    return SelectOne<CodeName>("select Code,Name from valut where Base=1");
}

TId GetBaseValutId()
{
    return GetBaseValut().value_or(Valut{}).Id;
}

std::vector<Valut> LoadValutList()
{
    return Valuts.List();
}

LookupList LoadValutLookup()
{
    return Valuts.Lookup();
}
