#include "data/admin/valuation.h"

#include "core/sql/sql.h"
#include "data/admin/state.h"

TValuationMethods LoadValuationMethods()
{
    TValuationMethods methods{};
    std::ranges::transform(DefIndexTable, methods.Rows.begin(), &TDefIndexInfo::Valuation);
    for (const auto& [kind, method] : SelectAll<size_t, TValuation>(
             "select Sub,Value from state where Id=%d and Sub in (%s)", StateGroups::Valuation, methods.Codes()))
        methods.Rows[kind] = method;
    return methods;
}

bool IndexKindHasNoStock(TIndexKind kind)
{
    return !Exists("select content.Id from content,vocabulary1 A,vocabulary2 B,vocabulary3 C,vocabulary4 D"
                   " where A.WordType=%d and B.Parent=A.Id and C.Parent=B.Id and D.Parent=C.Id"
                   " and content.VocabularyId=D.Id",
                   kind);
}
