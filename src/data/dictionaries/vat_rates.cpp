#include "data/dictionaries/vat_rates.h"

#include "core/numbers.h"
#include "data/dictionaries/dictionary.h"

namespace {

constexpr auto VatDeletedText = "Stawka została skasowana";

const Dictionary<Vat> Vats(
    {
        .Table = "vat",
        .CodeTaken = "Taka stawka już istnieje",
        .Gone = VatDeletedText,
        .InUse = "Stawka vat jest użyta",
        .UsedBy = {{"catalogue", "VatId"},
                   {"agent", "VatId"},
                   {"othervat", "VatId"},
                   {"ordercontent", "VatId"},
                   {"orderrequest", "VatId"},
                   {"emorderrequest", "VatId"},
                   {"invoicecontent", "VatId"},
                   {"exinvoicecontent", "VatId"},
                   {"ueinvoicecontent", "VatId"}},
    },
    {
        {"Code", &Vat::Code, ColumnRole::ChangeableKey},
        {"Percent", &Vat::Percent, ColumnRole::Fixed},
        {"FisCode", &Vat::FisCode},
        {"Enabled", &Vat::Enabled},
    });

constexpr auto HighestFirst = "Percent desc,Code";

LookupList VatLookup(const Sql& condition)
{
    LookupList lookup;
    for (const Vat& vat : Vats.List(condition, "Code"))
        lookup.push_back({vat.Id, vat.Code, VatPercentText(vat.Percent)});
    return lookup;
}

} // namespace

QString VatPercentText(TPercent percent)
{
    return FormatDecimal1(percent).remove(",0") + '%';
}

bool VatExists(TId id)
{
    return Vats.Exists(id);
}

Result<> CheckVatExists(TId id)
{
    if (id > 0 && !VatExists(id))
        return Refuse(VatDeletedText);
    return {};
}

TId InsertVatRow(const Vat& vat)
{
    return Vats.InsertRow(vat);
}

Result<TId> InsertVat(const Vat& vat)
{
    return Vats.Insert(vat);
}

Result<> UpdateVat(const Vat& vat)
{
    return Vats.Update(vat);
}

Result<> DeleteVat(TId id)
{
    return Vats.Delete(id);
}

std::optional<Vat> GetVat(TId id)
{
    return Vats.Get(id);
}

TPercent GetVatPercent(TId id)
{
    return GetVat(id).value_or(Vat{}).Percent;
}

QString GetVatCode(TId id)
{
    return GetVat(id).value_or(Vat{}).Code;
}

std::optional<Vat> GetDefaultVat()
{
    return Vats.First(Sql("Enabled=1"), HighestFirst);
}

TId GetDefaultVatId()
{
    return GetDefaultVat().value_or(Vat{}).Id;
}

Vat GetIndexVat(TId vocabularyId)
{
    if (const auto own = Vats.First(Sql("Id in (select VatId from catalogue where VocabularyId=%d)", vocabularyId)))
        return *own;
    Vat substitute = GetDefaultVat().value_or(Vat{});
    substitute.Id = 0;
    return substitute;
}

TVatList LoadVatList()
{
    return SelectAll<TVatData>("select Id,Code,Percent from vat order by %s", Sql::Trusted(HighestFirst));
}

std::vector<Vat> LoadVatRows()
{
    return Vats.List();
}

LookupList LoadVatLookup(bool enabledOnly)
{
    return VatLookup(SqlIf(enabledOnly, Sql("Enabled=1")));
}

LookupList LoadVatLookupWith(TId includeId)
{
    return VatLookup(Sql("Enabled=1 or Id=%d", includeId));
}
