#include "data/stocktaking/differences.h"

#include "core/sql/sql.h"
#include "data/documents/ledger/registration.h"
#include "data/items/item_sql.h"
#include "data/stocktaking/stocktaking.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

const QString RemanentChangedText = QStringLiteral("Spis lub stan magazynu został w międzyczasie zmieniony");

namespace {

const QString NotComparedText = QStringLiteral("Przynajmniej jeden indeks nie został spisany");

// `select` gives an item's label and unit, then the quantity, the price, the portion, the location and the batch.
TFlowList LoadNamedLines(const Sql& select)
{
    TFlowList lines;
    for (const auto& [item, unitId, count, price, detailId, locationId, partId] :
         SelectAll<ItemLabel, TId, TQuantity, TMoney, TId, TId, TId>(select)) {
        TFlowItem& line = lines.emplace_back(LineOfItem(item, unitId));
        line.Count = count;
        line.Price = price;
        line.DetailId = detailId;
        line.LocationItemId = locationId;
        line.PartId = partId;
    }
    return lines;
}

TFlowList Differences(TFlowList book, const TFlowList& entries, bool uncountedAreMissing)
{
    std::unordered_set<TId> compared;
    for (const TFlowItem& entry : entries)
        compared.insert(entry.VocabularyId);

    std::unordered_map<TId, std::size_t> positions;
    for (std::size_t i = 0; i < book.size(); ++i) {
        TFlowItem& line = book[i];
        positions[line.DetailId] = i;
        line.ConvertedCount = line.Count;
        line.NotCompared = !compared.contains(line.VocabularyId);
        line.Count = line.NotCompared && uncountedAreMissing ? -line.Count : 0;
    }

    for (TFlowItem entry : entries) {
        if (const auto portion = positions.find(entry.DetailId); portion != positions.end()) {
            book[portion->second].Count += entry.Count;
        } else {
            entry.DetailId = 0;
            book.push_back(std::move(entry));
        }
    }
    std::erase_if(book, [](const TFlowItem& line) { return line.Count == 0; });
    return book;
}

auto BookedFields(const TFlowItem& line)
{
    return std::tie(line.VocabularyId, line.Count, line.Price, line.DetailId, line.LocationItemId, line.PartId);
}

} // namespace

TFlowList LoadRemanentLines(TId stockId, TDocType docType)
{
    // Only the aliases that the ledger's lock has.
    TFlowList book = LoadNamedLines(Sql("select %s,U.Id,detail.Count,content.Price,detail.Id from content "
                                        "straight_join detail on ContentId=content.Id %s "
                                        "where StockId=%d and detail.Count>0 order by detail.Id",
                                        ItemLabelColumns(), LeftJoinItem("content.VocabularyId"), stockId));
    const TFlowList entries = LoadNamedLines(Sql("select %s,U.Id,Count,remanent.Price,DetailId,LocalizationId,PartId "
                                                 "from remanent %s where StockId=%d order by remanent.Id",
                                                 ItemLabelColumns(), LeftJoinItem("VocabularyId"), stockId));
    return Differences(std::move(book), entries, docType == TDocType::INW);
}

Result<RegisteredDocument> RegisterINW(const TDocument& document)
{
    return LockedWrite(LedgerTables(), [&]() -> Result<RegisteredDocument> {
        const TFlowList current = LoadRemanentLines(document.StockId, document.DocType);
        if (!std::ranges::equal(current, document.Lines, {}, BookedFields, BookedFields))
            return Refuse(RemanentChangedText);
        if (std::ranges::any_of(current, &TFlowItem::NotCompared))
            return Refuse(NotComparedText);

        // Deleted first: while they exist, they freeze their items.
        DeleteStockRemanent(document.StockId);
        return RegisterDocument(document, {TDocType::INW, TDocType::REM});
    });
}
