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
    TId ReferenceId = 0; // of a correction's line: the line it corrects
    TId ItemId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    TId RequestId = 0; // of the order's card line that the line itself is booked on
    qint64 Nominator = 0;
    qint64 Denominator = 0;
};

// Of a correction's line: the card line of the line it corrects, or of the line that one corrects in turn.
struct CorrectedLink {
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
    std::vector<RequestItem> Items; // ascending by id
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
        if (!std::ranges::is_sorted(requirements.Items, {}, &RequestItem::Id))
            std::ranges::sort(requirements.Items, {}, &RequestItem::Id);
        return requirements;
    });
    // An issue is linked to its requirement by its own card line, or, for a correction's line, by that of the line it
    // corrects. The card lines of the lines themselves are joined here; those of the few corrections are read after.
    std::vector<LineRow> lines = SelectAllBinary<LineRow>(
        "select Q.DocType,T.CommisionId,F.Id,F.ReferenceId,F.VocabularyId,F.Count,F.Price,ifnull(N.RequestId,0),"
        "ifnull(N.Nominator,0),ifnull(N.Denominator,0) from documentcommision T join document Q on Q.Id=T.DocumentId"
        " join flow F on F.DocumentId=Q.Id left join commisioncontent N on N.FlowId=F.Id and"
        " N.CommisionId=T.CommisionId where T.CommisionId in (%s) and Q.RegDate<=%d and"
        " Q.DocType in (%d,%d,%d,%d,%d,%d,%d,%d,%d) order by F.Id",
        ids, day, TDocType::PW, TDocType::PP, TDocType::ZPP, TDocType::ZPW, TDocType::RW, TDocType::RZ, TDocType::RU,
        TDocType::ZW, TDocType::ZWR);
    TDatabaseIdArray corrections;
    for (const LineRow& line : lines) {
        if (line.ReferenceId != 0 && !IsReceipt(line.DocType))
            corrections.push_back(line.Id);
    }
    if (!corrections.empty()) {
        std::unordered_map<TId, CorrectedLink> links;
        for (const CorrectedLink& link : SelectAll<CorrectedLink>(
                 "select F.Id,ifnull(N.RequestId,0),ifnull(N.Nominator,0),ifnull(N.Denominator,0)"
                 " from documentcommision T join flow F on F.DocumentId=T.DocumentId"
                 " left join flow V on V.Id=F.ReferenceId left join flow W on W.Id=V.ReferenceId"
                 " left join commisioncontent N on N.FlowId=if(W.Id is null,if(V.Id is null,F.Id,V.Id),W.Id)"
                 " and N.CommisionId=T.CommisionId where F.Id in (%s) and T.CommisionId in (%s)",
                 corrections, ids))
            links.emplace(link.Id, link);
        for (LineRow& line : lines) {
            if (const auto link = links.find(line.Id); link != links.end()) {
                line.RequestId = link->second.RequestId;
                line.Nominator = link->second.Nominator;
                line.Denominator = link->second.Denominator;
            }
        }
    }
    const Requirements requirements = requirementsBeside.get();
    // A card line of a requirement that is not the order's own is looked up by its id.
    const auto itemOfRead = [&](TId requestId) -> std::optional<TId> {
        const auto found = std::ranges::lower_bound(requirements.Items, requestId, {}, &RequestItem::Id);
        if (found == requirements.Items.end() || found->Id != requestId)
            return std::nullopt;
        return found->ItemId;
    };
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
    const std::vector<FloorProduct> products = ProductsOnFloor(state.Orders);
    TDatabaseIdArray itemIds;
    for (const FloorMaterial& material : materials) {
        if (material.Count > 0)
            itemIds.push_back(material.ItemId);
    }
    for (const FloorProduct& product : products)
        itemIds.push_back(product.ItemId);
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
    for (const FloorProduct& product : products)
        state.Products.push_back({.Item = labelOf(product.ItemId), .Count = product.Count});
    return state;
}
