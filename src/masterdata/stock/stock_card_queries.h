// What the list of stock cards reads.
#pragma once

#include "core/definitions/kinds.h"
#include "data/items/stock_cards.h"

#include <optional>

struct StockCard {
    TId Id = 0; // of the item
    QString Code;
    QString Name;
    QString UnitCode;
    TIndexKind Kind{};
    TId StockId = 0;
    QString CatNumber;
    QString PicNumber;
    QString Info;
    TQuantity Count = 0;
    TMoney Value = 0;
    TQuantity Reserved = 0;
};

struct StockCardDetails {
    QString VatCode;
    QString Pkwiu;
    TMoney RetailPrice = 0;
    TMoney WholesalePrice = 0;
    TMoney MinimumPrice = 0;
    QString BarCode;
    TMoney RecordPrice = 0;
    qint64 MinState = 0;
    qint64 MaxState = 0;
    QString AlterName;
    QString StockCodes; // of all the item's cards
};

std::vector<StockCard> LoadStockCards(TId stockId);
std::optional<StockCardDetails> GetStockCardDetails(EdgeKey key);
// The item with this bar code, or 0 unless it has a card in the warehouse.
TId FindStockCardByBarCode(TId stockId, const QString& barCode);
