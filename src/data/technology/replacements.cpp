#include "data/technology/replacements.h"

#include "core/sql/sql.h"
#include "data/technology/cards.h"

namespace {

constexpr const char* Columns = "ContentId,VocabularyId,Nominator,Denominator,Base";
constexpr const char* Locks = "limitcontent write,limitreplacement write";

void DeleteRow(ReplacementKey key)
{
    Execute("delete from limitreplacement where ContentId=%d and VocabularyId=%d", key.ContentId, key.VocabularyId);
}

} // namespace

std::optional<LimitReplacement> GetLimitReplacement(ReplacementKey key)
{
    return SelectOne<LimitReplacement>("select %s from limitreplacement where ContentId=%d and VocabularyId=%d",
                                       Sql(Columns), key.ContentId, key.VocabularyId);
}

std::vector<LimitReplacementRow> LoadLimitReplacements(TId contentId)
{
    return SelectAll<LimitReplacementRow>(
        "select %s,%s from limitreplacement %s where ContentId=%d order by Base desc,D.Id", Sql(Columns),
        ItemLabelColumns(), JoinItem("VocabularyId"), contentId);
}

Result<> SaveLimitReplacement(const LimitReplacement& replacement)
{
    return LockedWrite(Locks, [&]() -> Result<> {
        const auto line = GetLimitLine(replacement.Key.ContentId);
        if (!line)
            return Refuse(LimitLineDeletedText);
        Execute("insert into limitreplacement (%s) values (%d,%d,%d,%3:d,1) on duplicate key update Base=Base",
                Sql(Columns), line->Id, line->VocabularyId, QuantityScale);
        Execute("insert into limitreplacement (%s) values (%d,%d,%d,%d,0) "
                "on duplicate key update Nominator=%3:d,Denominator=%4:d",
                Sql(Columns), line->Id, replacement.Key.VocabularyId, replacement.Nominator, replacement.Denominator);
        return {};
    });
}

Result<> DeleteLimitReplacement(ReplacementKey key)
{
    return LockedWrite(Locks, [&]() -> Result<> {
        DeleteRow(key);
        const auto line = GetLimitLine(key.ContentId);
        if (line && SelectValue("select count(*) from limitreplacement where ContentId=%d", line->Id) == 1)
            DeleteRow({line->Id, line->VocabularyId});
        return {};
    });
}
