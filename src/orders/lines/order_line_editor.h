// The one editor of a line of a customer's order or offer: the item, the quantity, the price and VAT rate that apply
// to the receiver, the discount and a due date within the header's dates. A row names the dialog and gives its reads
// and writers, and what a price in the customer's currency does to the discount.
#pragma once

#include "data/orders/customer_order_lines.h"
#include "orders/lines/offered_items.h"

#include <functional>
#include <optional>

inline constexpr TIndexKinds OrderedKinds{TIndexKind::RawMaterial, TIndexKind::SemiProduct, TIndexKind::Product,
                                          TIndexKind::Goods,       TIndexKind::Tool,        TIndexKind::OwnService};

struct OrderLineEditorShape {
    QString Name;
    std::function<std::optional<OrderLineSetting>(TId headerId)> Setting;
    std::function<std::optional<CustomerOrderLine>(TId headerId, TId itemId)> Line;
    std::function<Result<>(const CustomerOrderLine& line)> Insert;
    std::function<Result<>(const CustomerOrderLine& line)> Update;
    // Under the button of "&Zamówienie".
    std::function<void(TId headerId)> EditHeader;
    // A price in the customer's currency then has no discount; otherwise it keeps the one in the field.
    bool CurrencyPriceWithoutDiscount = false;
};

// Gives the item of the saved line; an item of 0 opens a new line. Without a shared list the editor reads its own.
std::optional<TId> EditOrderLineWith(const OrderLineEditorShape& shape, TId headerId, TId itemId,
                                     SharedOfferedItems items = {});
