#include "data/admin/valuation.h"

#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/items/item_sql.h"

TValuationMethods LoadValuationMethods()
{
    TValuationMethods methods{};
    std::ranges::transform(DefIndexTable, methods.Rows.begin(), &TDefIndexInfo::Valuation);
    for (const auto& [kind, method] : GetStateGroup(StateGroups::Valuation)) {
        if (kind >= 0 && kind < std::ssize(methods.Rows))
            methods.Rows[kind] = static_cast<TValuation>(method);
    }
    return methods;
}

bool IndexKindHasNoStock(TIndexKind kind)
{
    return !Exists("select content.Id from content,vocabulary1 A,vocabulary2 B,vocabulary3 C,vocabulary4 D"
                   " where A.WordType=%d and B.Parent=A.Id and C.Parent=B.Id and D.Parent=C.Id"
                   " and content.VocabularyId=D.Id",
                   kind);
}

Result<> SaveValuationMethods(const std::map<TIndexKind, TValuation>& chosen)
{
    return LockedWrite(Sql("state write, content write, %s", ItemReadLocks()), [&]() -> Result<> {
        const TValuationMethods current = LoadValuationMethods();
        for (const auto& [kind, method] : chosen) {
            if (method != current[kind] && !IndexKindHasNoStock(kind))
                return Refuse("Stany magazynów uległy zmianie");
            SetStateValue({StateGroups::Valuation, qint64(kind)}, qint64(method));
        }
        return {};
    });
}
