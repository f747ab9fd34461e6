// The portions in stock, with where they lie and where they came from.
#pragma once

#include "core/sql/statement.h"
#include "core/types.h"

#include <optional>
#include <vector>

struct TDetailContentItem {
    TId StockId = 0;
    TId LotId = 0;
    TId DetailId = 0; // 0 for a lot without portions, and for a stocktaking entry outside the book
    TId FlowId = 0;   // the row that first brought the goods into the firm
    TId LocationId = 0;
    TId PartId = 0;
    TId EntryId = 0; // of a stocktaking
    TQuantity Count = 0;
    TMoney Price = 0;

    QString StockCode;
    QString PartName;
    QString SerialNumber;
    QString Barcode;
    TDay UseTerm = 0;
    TDay DocumentDate = 0;
    QString DocumentText;
    QString SourceText; // the supplier with the number of his document, or the production order
    QString LocationText;

    TQuantity Difference = 0; // for the stocktaking windows to fill
};
using TDetailContentList = std::vector<TDetailContentItem>;

// The item's portions in one warehouse, or in all for 0; the oldest first.
TDetailContentList LoadDetailContentList(TId stockId, TId itemId);

// One portion as the only entry of a look-up: its id in letters, and a description in TAB-separated pieces.
LookupList LoadDetailLookup(TId detailId);

// 0 when there is no such portion.
TQuantity GetDetailCount(TId detailId);

struct DetailContent {
    TId VocabularyId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
};
// None for a portion that is used up.
std::optional<DetailContent> GetDetailContent(TId detailId);

// Adds the texts to a select that gives the first nine fields of `TDetailContentItem` under their names.
TDetailContentList DescribePortions(const Sql& select);
