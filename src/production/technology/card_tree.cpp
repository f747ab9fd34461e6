#include "production/technology/card_tree.h"

#include "core/numbers.h"
#include "data/production/order_card.h"
#include "production/technology/card_marks.h"

#include <unordered_set>

namespace {

const QColor Purple = Qt::darkMagenta;

QString LineHint(const CardNode& node)
{
    QStringList lines;
    if (!node.Content.CatNumber.isEmpty())
        lines << node.Content.CatNumber;
    if (node.Line().IsLabour() && node.Content.UnitTime > 0) {
        lines << OperationMark(node.Content) + ": " +
                     SecondsToTimeText(MulDiv(node.Line().Count, node.Content.UnitTime, QuantityScale));
    }
    return lines.isEmpty() ? QString() : node.Item().Code + '\r' + lines.join('\r');
}

CellStyle NodeStyle(const CardNode& node)
{
    return node.IsLine() ? ItemKindStyle(node.Item().Kind) : CellStyle{.Color = Purple};
}

// Both step columns sort alike, since operations and materials are never siblings.
ColumnOf<CardNode> StepColumn(const QString& title, bool ofOperations)
{
    return Col::Code(title, [](const CardNode& node) { return FormatStep(node.Line().Weight, node.Line().Ext); })
        .OnlyIf([ofOperations](const CardNode& node) { return (!node.IsLine() || node.IsOperation()) == ofOperations; })
        .Right()
        .SortBy([](const CardNode& node) { return node.Line().Weight; },
                [](const CardNode& node) { return node.Line().Ext; },
                [](const CardNode& node) { return node.Item().Code; });
}

} // namespace

bool CardNode::IsOperation() const
{
    return Item().Kind == TIndexKind::Operation || Item().Kind == TIndexKind::ExternalService;
}

CardTree::CardTree(const ColumnsOf<CardNode>& columns, bool multiSelect)
    : ListView("VList", columns,
               {.ParentId = &CardNode::ParentNodeId,
                .Expanded = true,
                .Hint = LineHint,
                .Pinned = [](const CardNode& node) { return !node.IsLine(); },
                .MultiSelect = multiSelect})
{
}

void CardTree::SetLines(const CommisionRequestRows& lines, std::optional<TId> focus)
{
    Fill(lines, focus, Parents::Operations);
}

void CardTree::SetLines(const std::vector<LimitContentRow>& lines, std::optional<TId> focus)
{
    CommisionRequestRows rows;
    for (const LimitContentRow& line : lines)
        rows.push_back({line});
    Fill(rows, focus, Parents::AnyLine);
}

void CardTree::Fill(const CommisionRequestRows& lines, std::optional<TId> focus, Parents parents)
{
    std::unordered_set<TId> ids;
    std::unordered_set<TId> operations;
    for (const CommisionRequestRow& line : lines) {
        ids.insert(line.Content.Line.Id);
        if (CardNode{line, line.Content.Line.Id}.IsOperation())
            operations.insert(line.Content.Line.Id);
    }

    std::vector<CardNode> nodes(1);
    for (const CommisionRequestRow& line : lines) {
        CardNode node{line, line.Content.Line.Id};
        if (!node.IsOperation()) {
            const TId parentId = node.Line().ParentId;
            if (parentId != 0 && !ids.contains(parentId))
                continue;
            if (parentId == 0)
                node.ParentNodeId = CardNode::GroupId;
            else if (parents == Parents::AnyLine || operations.contains(parentId))
                node.ParentNodeId = parentId;
        }
        nodes.push_back(std::move(node));
    }
    SetRows(std::move(nodes), focus);
    if (!HasFocusedRow())
        FocusId(CardNode::GroupId);
}

const CardNode* CardTree::FocusedLine() const
{
    return HasFocusedRow() && Focused()->IsLine() ? Focused() : nullptr;
}

namespace CardCol {

ColumnsOf<CardNode> LeadingThen(const ColumnsOf<CardNode>& rest, bool marksInFixedPitch)
{
    auto marks = Col::Code("TPZ ...", [](const CardNode& node) { return NoMulMark(node.Content); })
                     .Hint("TPZ - czas przygotowawczo zakończeniowy; OPZ - operacja przygotowawczo zakończeniowa; "
                           "MP - materiały pomocnicze");
    if (!marksInFixedPitch)
        marks.ListFont();
    ColumnsOf<CardNode> columns{
        StepColumn("Etap", true),
        StepColumn("Poz.", false),
        Col::Code("Indeks",
                  [](const CardNode& node) { return node.IsLine() ? node.Item().Code : OutsideOperationsText; })
            .StyleBy(NodeStyle),
        Col::Text("Nazwa", [](const CardNode& node) { return node.Item().Name; }).StyleBy(NodeStyle),
        Col::Text("J.m.", [](const CardNode& node) { return node.Item().UnitCode; }).Tight(),
        marks,
        Col::Quantity("Norma", [](const CardNode& node) { return node.Line().Count; }).OnlyIf(&CardNode::IsLine),
    };
    columns.insert(columns.end(), rest.begin(), rest.end());
    return columns;
}

ColumnOf<CardNode> Waste(const QString& title, const std::function<TQuantity(const CardNode&)>& waste)
{
    return Col::Quantity(title, [waste](const CardNode& node) { return waste ? waste(node) : node.Line().Waste; })
        .BlankZero()
        .OnlyIf([](const CardNode& node) { return node.Line().Pmr != TPmr::EmployeeAndMachine; });
}

ColumnOf<CardNode> Assignment()
{
    return Col::Code("PM", [](const CardNode& node) { return AssignmentMark(node.Line().Pmr); })
        .Hint("Przypisane Normy/Koszty do: (P)racownika, (M)aszyny");
}

ColumnOf<CardNode> WorkCentre(TIndexKinds kinds)
{
    return Col::Text("Gniazdo",
                     [kinds](const CardNode& node) {
                         return node.IsLine() && kinds.Has(node.Item().Kind) ? node.Content.GroupName : QString();
                     })
        .Tight();
}

ColumnOf<CardNode> Info()
{
    return Col::Text("Opis", [](const CardNode& node) { return node.Line().Info; });
}

} // namespace CardCol

CellStyle ItemKindStyle(TIndexKind kind)
{
    switch (kind) {
    case TIndexKind::SemiProduct:
    case TIndexKind::Product:
        return {.Bold = true, .Color = Qt::darkBlue};
    case TIndexKind::Tool:
        return {.Color = Qt::darkGreen};
    case TIndexKind::ExternalService:
        return {.Color = Qt::magenta};
    case TIndexKind::Operation:
        return {.Color = Purple};
    default:
        return {};
    }
}
