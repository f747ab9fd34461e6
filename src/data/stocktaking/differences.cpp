#include "data/stocktaking/differences.h"

#include "core/sql/read_beside.h"
#include "core/sql/sql.h"
#include "data/documents/ledger/registration.h"
#include "data/items/item_sql.h"
#include "data/stocktaking/stocktaking.h"

#include <algorithm>
#include <future>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

const QString RemanentChangedText = QStringLiteral("Spis lub stan magazynu został w międzyczasie zmieniony");

namespace {

// The book is read in so many parts of the contents' stretch, on so many connections at once.
constexpr int BookParts = 8;
constexpr int BookReaders = 4;

// A portion of the book: its item, quantity, price and detail.
struct BookPortion {
    TId ItemId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    TId DetailId = 0;
};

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
    const OneMoment moment;
    // Only the aliases that the ledger's lock has. The entries and the labels of the stock's items are read beside the
    // book, whose portions are read in parts of the contents' stretch at once and put in their order here: joined to
    // their items and sorted, they would go through a temporary table.
    std::future<TFlowList> entriesBeside = ReadBeside([stockId] {
        return LoadNamedLines(Sql("select %s,U.Id,Count,remanent.Price,DetailId,LocalizationId,PartId "
                                  "from remanent %s where StockId=%d order by remanent.Id",
                                  ItemLabelColumns(), LeftJoinItem("VocabularyId"), stockId));
    });
    std::future<std::unordered_map<TId, std::pair<ItemLabel, TId>>> labelsBeside = ReadBeside([stockId] {
        std::unordered_map<TId, std::pair<ItemLabel, TId>> labels;
        for (const auto& [id, label, unitId] : SelectAllBinary<TId, ItemLabel, TId>(Sql(
                 "select X.VocabularyId,%s,U.Id from (select distinct VocabularyId from content where StockId=%d) X "
                 "%s",
                 ItemLabelColumns(), stockId, LeftJoinItem("X.VocabularyId"))))
            labels.emplace(id, std::pair(label, unitId));
        return labels;
    });
    const auto [first, last] = SelectOne<TId, TId>("select ifnull(min(Id),0),ifnull(max(Id),0) from content").value();
    std::vector<BookPortion> portions;
    for (std::vector<BookPortion>&part : ReadStretchInParts(first, last, BookParts, BookReaders, [&](TId from, TId to) {
             return SelectAllBinary<BookPortion>(
                 "select content.VocabularyId,detail.Count,content.Price,detail.Id from content "
                 "straight_join detail on ContentId=content.Id "
                 "where content.Id between %d and %d and StockId=%d and detail.Count>0",
                 from, to, stockId);
         }))
        std::ranges::move(part, std::back_inserter(portions));
    std::ranges::sort(portions, {}, &BookPortion::DetailId);
    const std::unordered_map<TId, std::pair<ItemLabel, TId>> labels = labelsBeside.get();
    TFlowList book;
    book.reserve(portions.size());
    for (const BookPortion& portion : portions) {
        const auto label = labels.find(portion.ItemId);
        TFlowItem& line = book.emplace_back(
            label == labels.end() ? LineOfItem({}) : LineOfItem(label->second.first, label->second.second));
        line.Count = portion.Count;
        line.Price = portion.Price;
        line.DetailId = portion.DetailId;
    }
    return Differences(std::move(book), entriesBeside.get(), docType == TDocType::INW);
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
