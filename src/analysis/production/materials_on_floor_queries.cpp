#include "analysis/production/materials_on_floor_queries.h"

#include "core/definitions/kinds.h"
#include "core/sql/id_stretch.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace {

struct OrderRow {
    TId Id = 0;
    TId ProductId = 0;
    TQuantity Count = 0;
};

struct LineRow {
    TDocType DocType{};
    TId CommisionId = 0;
    TId Id = 0;
    TId ItemId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    TId RequestId = 0; // of the order's card line that the line itself is booked on
    qint64 Nominator = 0;
    qint64 Denominator = 0;
};

// Of a line that refers to another: the card line that it counts against.
struct ReferringLink {
    TId Id = 0;
    TId RequestId = 0;
    qint64 Nominator = 0;
    qint64 Denominator = 0;
};

// The item of each requirement that was read, by the requirement's id.
struct RequestItem {
    TId Id = 0;
    TId ItemId = 0;
};

struct Requirements {
    std::vector<FloorRequirement> OfOrders;
    std::vector<RequestItem> Items;
};

// The items of the requirements read, found by their ids: through a table over their stretch where they lie close.
class RequestItems {
public:
    explicit RequestItems(std::vector<RequestItem> items)
    {
        if (items.empty())
            return;
        const auto [first, last] = std::ranges::minmax(items, {}, &RequestItem::Id);
        if (IsDenseStretch(first.Id, last.Id, items.size())) {
            m_first = first.Id;
            m_table.assign(static_cast<std::size_t>(last.Id - first.Id + 1), 0);
            for (const RequestItem& item : items)
                m_table[static_cast<std::size_t>(item.Id - m_first)] = item.ItemId;
        } else {
            for (const RequestItem& item : items)
                m_scattered.emplace(item.Id, item.ItemId);
        }
    }

    // None for a requirement that was not read.
    std::optional<TId> Of(TId id) const
    {
        if (const TId offset = id - m_first; !m_table.empty() && offset >= 0 && offset < std::ssize(m_table)) {
            if (m_table[static_cast<std::size_t>(offset)] != 0)
                return m_table[static_cast<std::size_t>(offset)];
        }
        if (const auto found = m_scattered.find(id); found != m_scattered.end())
            return found->second;
        return std::nullopt;
    }

private:
    TId m_first = 0;
    std::vector<TId> m_table;
    std::unordered_map<TId, TId> m_scattered;
};

bool IsReceipt(TDocType type)
{
    // What the subcontractor returns made counts as produced, like a receipt from the shop floor.
    return type == TDocType::PW || type == TDocType::PP || type == TDocType::ZPP || type == TDocType::ZPW;
}

std::unordered_map<TId, ItemLabel> LabelsOf(const TDatabaseIdArray& ids)
{
    std::unordered_map<TId, ItemLabel> labels;
    if (ids.empty())
        return labels;
    for (const ItemLabel& label : SelectAll<ItemLabel>("select %s from vocabulary4 I %s where I.Id in (%s)",
                                                       ItemLabelColumns(), JoinItem("I.Id"), ids))
        labels.emplace(label.Id, label);
    return labels;
}

} // namespace

FloorState LoadMaterialsOnFloor(TDay day)
{
    const OneMoment moment;
    FloorState state;
    for (const OrderRow& row :
         SelectAll<OrderRow>("select Id,VocabularyId,Count from commision where VocabularyId<>0 and RegDate<=%d and"
                             " (CloseDate>%0:d or CloseDate=0) order by Id",
                             day))
        state.Orders.push_back({.Id = row.Id, .ProductId = row.ProductId, .Ordered = row.Count});
    if (state.Orders.empty())
        return state;
    TDatabaseIdArray ids;
    for (const FloorOrder& order : state.Orders)
        ids.push_back(order.Id);
    // The requirements are read over the stretch of the orders' ids on a connection of their own, beside the lines.
    auto requirementsBeside = ReadBeside([&ids] {
        const IdPositions orders(ids);
        Requirements requirements;
        for (const auto& [id, commisionId, itemId, count] :
             SelectAllBinary<TId, TId, TId, TQuantity>("select Id,CommisionId,VocabularyId,Count from commisionrequest"
                                                       " where %s order by CommisionId,VocabularyId",
                                                       AmongIds("CommisionId", ids))) {
            requirements.Items.push_back({.Id = id, .ItemId = itemId});
            if (orders.Of(commisionId) >= 0)
                requirements.OfOrders.push_back({.CommisionId = commisionId, .ItemId = itemId, .Count = count});
        }
        return requirements;
    });
    // An issue is linked to its requirement by its own card line, or, for a line that refers to another (a
    // correction's, a return's), by that of the line it refers to, or of the one that one refers to in turn. The lines
    // are read through the index that holds all that is read of them, with their own card lines; the few that refer
    // to another are read on a connection of their own beside them, with the card lines they reach.
    auto referringBeside = ReadBeside([&ids, day] {
        std::unordered_map<TId, ReferringLink> links;
        for (const ReferringLink& link : SelectAll<ReferringLink>(
                 "select F.Id,ifnull(N.RequestId,0),ifnull(N.Nominator,0),ifnull(N.Denominator,0)"
                 " from documentcommision T join document Q on Q.Id=T.DocumentId"
                 " join flow F on F.DocumentId=Q.Id and F.ReferenceId<>0"
                 " left join flow V on V.Id=F.ReferenceId left join flow W on W.Id=V.ReferenceId"
                 " left join commisioncontent N on N.FlowId=if(W.Id is null,if(V.Id is null,F.Id,V.Id),W.Id)"
                 " and N.CommisionId=T.CommisionId"
                 " where T.CommisionId in (%s) and Q.RegDate<=%d and Q.DocType in (%d,%d,%d,%d,%d)",
                 ids, day, TDocType::RW, TDocType::RZ, TDocType::RU, TDocType::ZW, TDocType::ZWR))
            links.emplace(link.Id, link);
        return links;
    });
    std::vector<LineRow> lines = SelectAllBinary<LineRow>(
        "select Q.DocType,T.CommisionId,F.Id,F.VocabularyId,F.Count,F.Price,ifnull(N.RequestId,0),"
        "ifnull(N.Nominator,0),ifnull(N.Denominator,0) from documentcommision T join document Q on Q.Id=T.DocumentId"
        " join flow F on F.DocumentId=Q.Id left join commisioncontent N on N.FlowId=F.Id and"
        " N.CommisionId=T.CommisionId where T.CommisionId in (%s) and Q.RegDate<=%d and"
        " Q.DocType in (%d,%d,%d,%d,%d,%d,%d,%d,%d) order by F.Id",
        ids, day, TDocType::PW, TDocType::PP, TDocType::ZPP, TDocType::ZPW, TDocType::RW, TDocType::RZ, TDocType::RU,
        TDocType::ZW, TDocType::ZWR);
    if (const std::unordered_map<TId, ReferringLink> links = referringBeside.get(); !links.empty()) {
        for (LineRow& line : lines) {
            if (const auto link = links.find(line.Id); link != links.end()) {
                line.RequestId = link->second.RequestId;
                line.Nominator = link->second.Nominator;
                line.Denominator = link->second.Denominator;
            }
        }
    }
    Requirements requirements = requirementsBeside.get();
    // A card line of a requirement that is not the order's own is looked up by its id.
    const RequestItems itemsRead(std::move(requirements.Items));
    const auto itemOfRead = [&](TId requestId) { return itemsRead.Of(requestId); };
    TDatabaseIdArray unread;
    for (const LineRow& line : lines) {
        if (line.RequestId > 0 && !IsReceipt(line.DocType) && !itemOfRead(line.RequestId))
            unread.push_back(line.RequestId);
    }
    std::ranges::sort(unread);
    unread.erase(std::ranges::unique(unread).begin(), unread.end());
    std::unordered_map<TId, TId> otherItems;
    if (!unread.empty())
        for (const auto& [id, itemId] :
             SelectAll<TId, TId>("select Id,VocabularyId from commisionrequest where Id in (%s)", unread))
            otherItems.emplace(id, itemId);
    const auto requestItem = [&](TId requestId) -> TId {
        if (requestId <= 0)
            return 0;
        if (const std::optional<TId> item = itemOfRead(requestId))
            return *item;
        const auto found = otherItems.find(requestId);
        return found != otherItems.end() ? found->second : 0;
    };
    std::unordered_map<TId, FloorOrder*> orderById;
    for (FloorOrder& order : state.Orders)
        orderById.emplace(order.Id, &order);
    std::vector<FloorIssue> issues;
    for (const LineRow& line : lines) {
        if (IsReceipt(line.DocType)) {
            orderById.at(line.CommisionId)->Produced += line.Count;
        } else if (const TId requestItemId = requestItem(line.RequestId); requestItemId > 0) {
            const bool isReturn = line.DocType == TDocType::ZW || line.DocType == TDocType::ZWR;
            issues.push_back({.ItemId = line.ItemId,
                              .RequestItemId = requestItemId,
                              .Count = isReturn ? -line.Count : line.Count,
                              .Price = line.Price,
                              .Nominator = line.Nominator,
                              .Denominator = line.Denominator});
        }
    }
    const std::vector<FloorMaterial> materials =
        MaterialsOnFloor(state.Orders, requirements.OfOrders, std::move(issues));
    TDatabaseIdArray itemIds;
    for (const FloorMaterial& material : materials) {
        if (material.Count > 0)
            itemIds.push_back(material.ItemId);
    }
    const auto labels = LabelsOf(itemIds);
    const auto labelOf = [&](TId id) {
        const auto found = labels.find(id);
        return found != labels.end() ? found->second : ItemLabel{.Id = id};
    };
    for (const FloorMaterial& material : materials) {
        if (material.Count > 0)
            state.Items.push_back({.Item = labelOf(material.ItemId),
                                   .Count = material.Count,
                                   .Value = material.Value,
                                   .Id = material.ItemId});
    }
    for (const FloorProduct& product : ProductsOnFloor(state.Orders))
        state.Products.push_back({.Item = {.Id = product.ItemId}, .Count = product.Count});
    return state;
}

std::vector<ProductOnFloor> LabelledProducts(const FloorState& state)
{
    TDatabaseIdArray ids;
    for (const ProductOnFloor& product : state.Products)
        ids.push_back(product.Item.Id);
    const auto labels = LabelsOf(ids);
    std::vector<ProductOnFloor> products = state.Products;
    for (ProductOnFloor& product : products) {
        if (const auto found = labels.find(product.Item.Id); found != labels.end())
            product.Item = found->second;
    }
    return products;
}
