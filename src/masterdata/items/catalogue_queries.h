// What the catalogue window and its printout read besides the tree.
#pragma once

#include "core/definitions/kinds.h"
#include "core/item_code.h"
#include "core/types.h"

struct ItemDetails {
    QString UnitCode;
    TMoney RetailPrice = 0;
    TMoney WholesalePrice = 0;
    TMoney MinimumPrice = 0;
    QString VatCode;
    QString Pkwiu;
    QString BarCode;
    QString StockCodes; // of the warehouses in which it has a card
    QString AlterName;
};

ItemDetails GetItemDetails(TId itemId);

struct CatalogueLine {
    TIndexKind Kind{};
    ItemCode Code;
    QString NameA;
    QString NameB;
    QString NameC;
    QString Name;
    QString UnitCode;
};

// By kind and code.
std::vector<CatalogueLine> LoadCatalogueLines();
