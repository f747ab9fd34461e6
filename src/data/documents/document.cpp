#include "data/documents/document.h"

#include "core/numbers.h"
#include "data/items/item_sql.h"

#include <algorithm>

namespace {

TFlowItem LineAgainst(const TFlowItem& source, TQuantity count)
{
    TFlowItem line = source;
    line.Count = count;
    line.DisposedCount = count;
    line.ConvertedCount = source.Count == 0 ? 0 : MulDiv(source.ConvertedCount, count, source.Count);
    // The source's portion may be used up by now; without a choice the ledger starts with it anyway.
    line.DetailId = 0;
    return line;
}

} // namespace

TFlowItem LineOfItem(const ItemLabel& item, TId unitId)
{
    return {.VocabularyId = item.Id, .UnitId = unitId, .Code = item.Code, .Name = item.Name, .UnitCode = item.UnitCode};
}

TMoney LineValue(const TFlowItem& line)
{
    return MulDiv(line.Count, line.Price, QuantityScale);
}

TMoney LinesValue(const TFlowList& lines)
{
    TMoney sum = 0;
    for (const TFlowItem& line : lines)
        sum += LineValue(line);
    return sum;
}

TFlowItem ReturnLine(const TFlowItem& source)
{
    return LineAgainst(source, source.DisposedCount);
}

TFlowItem ReductionLine(const TFlowItem& source)
{
    return LineAgainst(source, -source.DisposedCount);
}

TDatabaseIdArray ItemIdsOf(const TFlowList& lines)
{
    TDatabaseIdArray ids;
    ids.reserve(lines.size());
    for (const TFlowItem& line : lines)
        ids.push_back(line.VocabularyId);
    std::ranges::sort(ids);
    ids.erase(std::ranges::unique(ids).begin(), ids.end());
    return ids;
}
