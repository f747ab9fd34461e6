#include "production/technology/replacement_list.h"

#include "data/documents/stock.h"
#include "ui/lists/list_window.h"

namespace {

bool IsBase(const ReplacementNode& node)
{
    return node.Replacement.Base;
}

CellStyle BaseStyle(const ReplacementNode& node)
{
    return IsBase(node) ? CellStyle{.Bold = true, .Color = Qt::darkRed} : CellStyle();
}

ColumnsOf<ReplacementNode> Columns(bool withAvailable)
{
    ColumnsOf<ReplacementNode> columns{
        Col::Code("Indeks", [](const ReplacementNode& node) { return node.Item.Code; }).StyleBy(BaseStyle),
        Col::Text("Nazwa", [](const ReplacementNode& node) { return node.Item.Name; }).StyleBy(BaseStyle),
        Col::Quantity("Wydaj ilość", [](const ReplacementNode& node) { return node.Replacement.Nominator; }),
        Col::Quantity("Za ilość", [](const ReplacementNode& node) { return node.Replacement.Denominator; }),
    };
    if (withAvailable)
        columns.push_back(Col::Quantity("Dostępne", &ReplacementNode::Available));
    return columns;
}

} // namespace

ReplacementList::ReplacementList(bool withAvailable)
    : ListView("VList", Columns(withAvailable), {.Pinned = IsBase}), m_withAvailable(withAvailable)
{
    KeepRowFocused(*this);
}

void ReplacementList::SetReplacements(const std::vector<LimitReplacementRow>& rows, std::optional<TId> focusItemId)
{
    TDatabaseIdArray itemIds;
    for (const LimitReplacementRow& row : rows)
        itemIds.push_back(row.Item.Id);
    std::map<TId, TQuantity> available;
    if (m_withAvailable)
        available = LoadTotalAvailable(itemIds);

    std::vector<ReplacementNode> nodes;
    for (const LimitReplacementRow& row : rows)
        nodes.push_back({row, row.Item.Id, available[row.Item.Id]});
    SetRows(std::move(nodes), focusItemId);
}
