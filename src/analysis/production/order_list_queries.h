// The production orders chosen by opening date, state, key, kind and product, and the rows of their lists.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"
#include "data/items/item_sql.h"

// The kinds of order as the choosers offer them: those of product orders by the kind of their product.
enum class TOrderChoiceKind { Products, SemiProducts, NonProduct, NonProduction, Services };
using TOrderChoiceKinds = EnumSet<TOrderChoiceKind>;
inline constexpr TOrderChoiceKinds AllOrderChoiceKinds =
    TOrderChoiceKinds::Range(TOrderChoiceKind::Products, TOrderChoiceKind::Services);

struct OrderSelection {
    TDay From = 0; // 0: no bound
    TDay To = 0;
    bool Open = true;
    bool Closed = true;
    TId CommCodeId = 0; // 0: every key
    TOrderChoiceKinds Kinds = AllOrderChoiceKinds;
    QString Mask; // of the product's code; blanks match anything, an order without a product only a blank mask
};

// In the order of their ids.
TDatabaseIdArray LoadCommisionListIds(const OrderSelection& filter);

struct TCommisionListRow {
    TId Id = 0;
    QString Number; // key, number and code
    TDay RegDate = 0;
    TDay CloseDate = 0;
    ItemLabel Item; // empty for an order without a product
    TQuantity Count = 0;
    TQuantity Done = 0;
    TId CommCodeId = 0;
    QString KeyCode;
    qint64 OrderNumber = 0;
    QString OrderCode;
    TDay EndDate = 0;
    bool HasDocuments = false;
    QString AgentCode; // of the subcontractor
};

// In the order of their ids; none for no id.
std::vector<TCommisionListRow> LoadCommisionListRows(const TDatabaseIdArray& ids);
