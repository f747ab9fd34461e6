#include "data/finance/intrastat_codes.h"

#include "core/sql/sql.h"

namespace {

Result<> CheckLine(const IntrastatLine& line)
{
    if (line.Weight > HighestIntrastatQuantity || line.Count > HighestIntrastatQuantity)
        return Refuse("Masa lub ilość przekracza 2 147 483,64");
    if (!Exists("select Id from ueinvoice where Id=%d", line.UeinvoiceId))
        return Refuse("Faktura WNT została skasowana");
    return {};
}

Sql LineValues(const IntrastatLine& line)
{
    return Sql("UeinvoiceId=%d,Shipping=%d,TCondition=%d,Transaction=%d,Goods=%d,Transport=%d,Origin=%d,Weight=%d,"
               "Count=%d,Netto=%d,Value=%d",
               line.UeinvoiceId, line.Shipping, line.TCondition, line.Transaction, line.Goods, line.Transport,
               line.Origin, line.Weight, line.Count, line.Netto, line.Value);
}

} // namespace

TIntrastatKind StoredIntrastatKind(TIntrastatKind kind)
{
    const bool isCountry = kind == TIntrastatKind::ShippingCountry || kind == TIntrastatKind::OriginCountry;
    return isCountry ? TIntrastatKind::Country : kind;
}

LookupList LoadIntrastatCodeLookup(TIntrastatKind kind)
{
    return SelectAll<LookupItem>("select Id,Code,coalesce(Info,'') from intrastatcode where Kind=%d order by Code",
                                 StoredIntrastatKind(kind));
}

std::vector<IntrastatCode> LoadIntrastatCodes(TIntrastatKind kind)
{
    return SelectAll<IntrastatCode>(
        "select Id,Kind,Code,coalesce(Info,'') from intrastatcode where Kind=%d order by Code",
        StoredIntrastatKind(kind));
}

Result<TId> InsertIntrastatCode(const IntrastatCode& code)
{
    return LockedWrite("intrastatcode write", [&]() -> Result<TId> {
        const TIntrastatKind kind = StoredIntrastatKind(code.Kind);
        if (Exists("select Id from intrastatcode where Kind=%d and Code='%s' limit 1", kind, code.Code))
            return Refuse("Taki kod już istnieje");
        return Insert("insert into intrastatcode set Kind=%d, Code='%s', Info='%s'", kind, code.Code, code.Info);
    });
}

Result<> UpdateIntrastatCode(const IntrastatCode& code)
{
    return LockedWrite("intrastatcode write", [&]() -> Result<> {
        if (!Exists("select Id from intrastatcode where Id=%d", code.Id))
            return Refuse("Kod został skasowany");
        Execute("update intrastatcode set Info='%s' where Id=%d", code.Info, code.Id);
        return {};
    });
}

Result<> DeleteIntrastatCode(TId id)
{
    return LockedWrite("intrastat write,intrastatcode write", [&]() -> Result<> {
        const auto kind = SelectOne<TIntrastatKind>("select Kind from intrastatcode where Id=%d", id);
        if (!kind)
            return {};
        const bool used = *kind == TIntrastatKind::Country
                              ? Exists("select Id from intrastat where Shipping=%d or Origin=%d limit 1", id, id)
                              : Exists("select Id from intrastat where %s=%d limit 1",
                                       Sql::Trusted(IntrastatCodeKinds[*kind].FieldName), id);
        if (used)
            return Refuse("Ten kod jest używany");
        Execute("delete from intrastatcode where Id=%d", id);
        return {};
    });
}

Result<TId> InsertIntrastatLine(const IntrastatLine& line)
{
    return LockedWrite("ueinvoice write,intrastat write", [&]() -> Result<TId> {
        OrThrow(CheckLine(line));
        return Insert("insert into intrastat set %s", LineValues(line));
    });
}

Result<> UpdateIntrastatLine(const IntrastatLine& line)
{
    return LockedWrite("ueinvoice write,intrastat write", [&]() -> Result<> {
        if (!Exists("select Id from intrastat where Id=%d", line.Id))
            return Refuse("Pozycja została skasowana");
        OrThrow(CheckLine(line));
        Execute("update intrastat set %s where Id=%d", LineValues(line), line.Id);
        return {};
    });
}

Result<> DeleteIntrastatLine(TId id)
{
    return LockedWrite("intrastat write", [&]() -> Result<> {
        Execute("delete from intrastat where Id=%d", id);
        return {};
    });
}
