// Makes catalogue items for tests: AddItem({.Kind = TIndexKind::Product, .Name = "Stół"}).
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

struct TestItem {
    TIndexKind Kind = TIndexKind::RawMaterial;
    QString Code;         // of level 4; when empty "I001", "I002" ... in the order of adding
    QString Name;         // when empty "Indeks " and the code
    QString Unit = "szt"; // the code of an existing unit; empty for none
    TMoney Price = 0;     // the record price
    QString Groups;       // "AA-BB-CC"; when empty "0k-01-01" for kind k. Missing groups are created.
    // The commercial row, which has the highest VAT rate unless another is given.
    TId VatId = 0;
    QString Pkwiu;
    TMoney RetailPrice = 0;
    TMoney WholesalePrice = 0;
    TMoney MinimumPrice = 0;
};

TId AddItem(const TestItem& item = {});
