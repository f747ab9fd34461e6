#include "analysis/production/materials_on_floor_queries.h"

#include "core/definitions/kinds.h"
#include "core/sql/id_stretch.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"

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
    TId ItemId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    TId RequestItemId = 0;
    qint64 Nominator = 0;
    qint64 Denominator = 0;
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
        std::vector<FloorRequirement> requirements;
        for (const auto& [commisionId, itemId, count] :
             SelectAllBinary<TId, TId, TQuantity>("select CommisionId,VocabularyId,Count from commisionrequest where "
                                                  "%s order by CommisionId,VocabularyId",
                                                  AmongIds("CommisionId", ids))) {
            if (orders.Of(commisionId) >= 0)
                requirements.push_back({.CommisionId = commisionId, .ItemId = itemId, .Count = count});
        }
        return requirements;
    });
    // An issue is linked to its requirement by its own line, or, for a correction's line, by the line it corrects.
    const auto lines = SelectAllBinary<LineRow>(
        "select Q.DocType,T.CommisionId,F.VocabularyId,F.Count,F.Price,ifnull(R.VocabularyId,0),ifnull(N.Nominator,0),"
        "ifnull(N.Denominator,0) from documentcommision T join document Q on Q.Id=T.DocumentId"
        " join flow F on F.DocumentId=Q.Id left join flow V on V.Id=F.ReferenceId left join flow W on "
        "W.Id=V.ReferenceId"
        " left join commisioncontent N on N.FlowId=if(W.Id is null,if(V.Id is null,F.Id,V.Id),W.Id)"
        " and N.CommisionId=T.CommisionId left join commisionrequest R on R.Id=N.RequestId"
        " where T.CommisionId in (%s) and Q.RegDate<=%d and Q.DocType in (%d,%d,%d,%d,%d,%d,%d,%d,%d) order by F.Id",
        ids, day, TDocType::PW, TDocType::PP, TDocType::ZPP, TDocType::ZPW, TDocType::RW, TDocType::RZ, TDocType::RU,
        TDocType::ZW, TDocType::ZWR);
    const std::vector<FloorRequirement> requirements = requirementsBeside.get();
    std::unordered_map<TId, FloorOrder*> orderById;
    for (FloorOrder& order : state.Orders)
        orderById.emplace(order.Id, &order);
    std::vector<FloorIssue> issues;
    for (const LineRow& line : lines) {
        if (IsReceipt(line.DocType)) {
            orderById.at(line.CommisionId)->Produced += line.Count;
        } else if (line.RequestItemId > 0) {
            const bool isReturn = line.DocType == TDocType::ZW || line.DocType == TDocType::ZWR;
            issues.push_back({.ItemId = line.ItemId,
                              .RequestItemId = line.RequestItemId,
                              .Count = isReturn ? -line.Count : line.Count,
                              .Price = line.Price,
                              .Nominator = line.Nominator,
                              .Denominator = line.Denominator});
        }
    }
    const std::vector<FloorMaterial> materials = MaterialsOnFloor(state.Orders, requirements, std::move(issues));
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
