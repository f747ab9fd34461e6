#include "data/production/order_symbols.h"

#include "data/dictionaries/dictionary.h"

namespace {

const Dictionary<CommCode> CommCodes(
    {
        .Table = "commcode",
        .CodeTaken = "Takie kod już istnieje",
        .Gone = "Kod został skasowany",
        .InUse = "Ten kod jest użyty",
        .UsedBy = {{"commision", "CommCodeId"}},
    },
    {
        {"Code", &CommCode::Code, ColumnRole::Key},
        {"Name", &CommCode::Name},
        {"CommType", &CommCode::CommType, ColumnRole::Fixed},
        {"AccountId", &CommCode::AccountId},
    });

} // namespace

bool CommCodeExists(TId id)
{
    return CommCodes.Exists(id);
}

Result<TId> InsertCommCode(const CommCode& key)
{
    return CommCodes.Insert(key);
}

Result<> UpdateCommCode(const CommCode& key)
{
    return CommCodes.Update(key);
}

Result<> DeleteCommCode(TId id)
{
    return CommCodes.Delete(id);
}

std::optional<CommCode> GetCommCode(TId id)
{
    return CommCodes.Get(id);
}

std::optional<TCommType> GetCommCodeType(TId commCodeId)
{
    return SelectOne<TCommType>("select CommType from commcode where Id=%d", commCodeId);
}

std::vector<CommCode> LoadCommCodeList()
{
    return CommCodes.List();
}

LookupList LoadCommCodeLookup(TCommTypes kinds)
{
    LookupList lookup;
    for (const CommCode& key : CommCodes.List(Sql("CommType in (%s)", kinds), "Code"))
        lookup.push_back({key.Id, key.Code, key.Name + " (" + CommCodeInfoTable[key.CommType].Name + ")"});
    return lookup;
}
