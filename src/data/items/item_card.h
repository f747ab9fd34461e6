// All that is kept about one item, read and written as a whole.
#pragma once

#include "core/definitions/kinds.h"
#include "data/dictionaries/price_lists.h"
#include "data/items/stock_cards.h"

#include <array>

inline constexpr int ItemCodeLength = 10;
inline constexpr int ItemExtensionLength = 2;
// The factors of a further unit are ten-thousandths.
inline constexpr qint64 UnitFactorScale = 10'000;

// `Denominator` of this unit equal `Nominator` of the base unit.
struct FurtherUnit {
    TId UnitId = 0;
    qint64 Nominator = UnitFactorScale;
    qint64 Denominator = UnitFactorScale;
};

struct ItemCard {
    TId Id = 0;
    TId GroupId = 0;
    TIndexKind Kind{};
    QString Prefix = {}; // "01-02-03-"
    QString Code = {};
    QString Extension = {};
    QString Name = {};
    QString AlterName = {};
    QString CatNumber = {};
    QString PicNumber = {};
    QString Info = {};
    std::array<QString, 3> Chars = {};
    TId UnitId = 0;
    TMoney Price = 0;
    TQuantity Deposit = 1;
    QString BarCode = {};
    TId VatId = 0; // 0 is saved as a default rate
    QString Pkwiu = {};
    TMoney MinimumPrice = 0;
    std::array<TMoney, LastPriceList + 1> ListPrices = {}; // by the id of the price list
    std::array<FurtherUnit, 2> FurtherUnits = {};
    TId StockId = 0; // the warehouse whose stock card is saved along; 0 for none
    Edge StockCard = {};

    // The twelve characters of `vocabulary4.Code`, which end with the extension.
    QString StoredCode() const;
};

// Without a stock card.
std::optional<ItemCard> GetItemCard(TId id);

// Inserts a card without an id; otherwise the group and the code stay. Sales prices are rounded to hundredths.
Result<TId> SaveItemCard(const ItemCard& card);
