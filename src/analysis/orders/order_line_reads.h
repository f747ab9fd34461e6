// What the analyses of customer and supplier orders read beside the lines of many orders, to meet them here rather
// than through the server's joins, which looked each line's order, sums and item up through a key: the orders'
// headers found by their ids, sums by an order's item, and the labels of the lines' items.
#pragma once

#include "core/sql/id_stretch.h"
#include "core/sql/sql.h"
#include "data/items/item_sql.h"

#include <unordered_map>
#include <utility>
#include <vector>

// An order and an item of its lines.
using OrderItem = std::pair<TId, TId>;

struct OrderItemHash {
    std::size_t operator()(const OrderItem& key) const { return std::hash<TId>()(key.first * 1'000'003 + key.second); }
};

template <class Value>
using OrderItemMap = std::unordered_map<OrderItem, Value, OrderItemHash>;

// The rows of a select whose first two columns are an order and an item, found by them.
template <class Value, class... Args>
OrderItemMap<Value> SelectByOrderItem(SqlFormat<Args...> format, const Args&... args)
{
    OrderItemMap<Value> rows;
    for (auto& [orderId, itemId, value] : SelectAll<TId, TId, Value>(format, args...))
        rows.emplace(OrderItem{orderId, itemId}, std::move(value));
    return rows;
}

// The headers of some distinct orders, read over their stretch and found by their `Id`; the rows of orders not asked
// for are passed over.
template <class Header>
class OrderHeaders {
public:
    OrderHeaders(const TDatabaseIdArray& ids, std::vector<Header> rows)
        : m_asked(ids), m_of(ids.size(), nullptr), m_rows(std::move(rows))
    {
        for (const Header& row : m_rows) {
            if (const qsizetype place = m_asked.Of(row.Id); place >= 0)
                m_of[place] = &row;
        }
    }
    OrderHeaders(const OrderHeaders&) = delete;
    OrderHeaders& operator=(const OrderHeaders&) = delete;

    // None for an order not asked for, or not found.
    const Header* Find(TId id) const
    {
        const qsizetype place = m_asked.Of(id);
        return place < 0 ? nullptr : m_of[place];
    }

private:
    IdPositions m_asked;
    std::vector<const Header*> m_of;
    std::vector<Header> m_rows;
};

// The labels of those of the items, sorted and distinct, whose code fits the mask (see ItemMaskCondition), by id: an
// item gone from the catalogue has none.
std::unordered_map<TId, ItemLabel> LoadFittingLabels(const TDatabaseIdArray& items, const QString& mask);
