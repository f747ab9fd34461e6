// A firm with a little of everything that documents refer to.
#pragma once

#include "data/documents/document_lines.h"
#include "data/documents/document_rows.h"
#include "support/database.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/orders.h"

// A row of `flow` by the names of its columns; the fields left out of an expectation are 0.
struct BookedRow {
    TId Id = 0;
    TId DocumentId = 0;
    TId DoqumentId = 0;
    TId ReferenceId = 0;
    TQuantity Count = 0;
    TQuantity ActualCount = 0;
    TQuantity DisposedCount = 0;
    TMoney Price = 0;
    TMoney Difference = 0;
    TId DetailId = 0;
    FlowRowKind Kind = FlowRowKind::CreatedPortion;

    bool operator==(const BookedRow&) const = default;
};

// A row that nothing has reduced or been returned against.
inline BookedRow Whole(BookedRow row)
{
    row.ActualCount = row.DisposedCount = row.Count;
    return row;
}

inline void PrintTo(const BookedRow& row, std::ostream* out)
{
    *out << "row " << row.Id << " of document " << row.DocumentId << " (corrects " << row.DoqumentId << ", against "
         << row.ReferenceId << "): " << row.Count << " (actual " << row.ActualCount << ", disposed "
         << row.DisposedCount << ") at " << row.Price << ", difference " << row.Difference << ", portion "
         << row.DetailId << ", kind " << int(row.Kind);
}

class LedgerTest : public DatabaseTest {
protected:
    using enum TDocType;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DatabaseTest::SetUp());
        Stock = StockOf(TStockType::SUR);
        OtherStock = StockOf(TStockType::BRA);
        Item = AddItem();
        Supplier = TestSupplier();
        Receiver = TestReceiver();
    }

    // "ZP-0000001-A" and so on.
    static TId AddProductionOrder(TId productId, TQuantity count)
    {
        Execute("insert ignore into commcode set Code='ZP'");
        return Insert("insert into commision set CommCodeId=(select Id from commcode where Code='ZP'), Number=%d, "
                      "Code='A', VocabularyId=%d, Count=%d",
                      SelectValue("select count(*)+1 from commision"), productId, count);
    }

    static TId AddCardLine(TId commisionId, TId itemId, TQuantity count)
    {
        return Insert("insert into commisionrequest set CommisionId=%d, VocabularyId=%d, Count=%d", commisionId, itemId,
                      count);
    }

    // Issues `count` of the item for `cardCount` of the card line.
    static TFlowItem ForCard(TId requestId, TId itemId, TQuantity count, TQuantity cardCount)
    {
        return {.VocabularyId = itemId,
                .Count = count,
                .RequestId = requestId,
                .RequirementItemId = SelectValue("select VocabularyId from commisionrequest where Id=%d", requestId),
                .ConvertedCount = cardCount};
    }

    static TFlowItem Ordered(TFlowItem line)
    {
        line.FromOrder = true;
        return line;
    }

    // "Count|Price" of each row.
    static QStringList RowsOf(TId documentId)
    {
        return Rows("select Count,Price from flow where DocumentId=%d order by Id", documentId);
    }

    static std::vector<BookedRow> BookedRows()
    {
        return SelectAll<BookedRow>("select Id,DocumentId,DoqumentId,ReferenceId,Count,ActualCount,DisposedCount,Price,"
                                    "Difference,DetailId,Kind from flow order by Id");
    }

    static QStringList LotsOf(TId stockId, TId itemId)
    {
        return Rows("select Count,Price from content where StockId=%d and VocabularyId=%d order by Id", stockId,
                    itemId);
    }

    static TMoney RecordPriceOf(TId itemId) { return SelectValue("select Price from vocabulary4 where Id=%d", itemId); }

    TId Stock = 0;
    TId OtherStock = 0;
    TId Item = 0;
    TId Supplier = 0;
    TId Receiver = 0;
};

using Texts = QStringList;
