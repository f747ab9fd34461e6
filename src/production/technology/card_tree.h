// The tree in which a technology card and an order's card are shown: operations and services, each with its materials,
// after one group node for the materials that belong to none.
#pragma once

#include "data/production/order_rules.h"
#include "ui/lists/list_view.h"

// A line of either card; on a technology card its progress is all 0.
struct CardNode : CommisionRequestRow {
    static constexpr TId GroupId = -1;

    TId Id = GroupId; // of the line
    TId ParentNodeId = 0;

    const TLimitItem& Line() const { return Content.Line; }
    const ItemLabel& Item() const { return Content.Item; }
    bool IsLine() const { return Id != GroupId; }
    bool IsOperation() const;
};

class CardTree : public ListView<CardNode> {
public:
    // Named VList. The columns are expected to come from CardCol::LeadingThen.
    explicit CardTree(const ColumnsOf<CardNode>& columns, bool multiSelect = false);

    // Opens every branch. The focus goes to the line given, else stays; when that line is gone, to the first node.
    // An order's line whose parent is not an operation stands at the top; on a technology card it hangs under it.
    void SetLines(const CommisionRequestRows& lines, std::optional<TId> focus = {});
    void SetLines(const std::vector<LimitContentRow>& lines, std::optional<TId> focus = {});

    // Null on the group node too.
    const CardNode* FocusedLine() const;

private:
    enum class Parents { Operations, AnyLine };
    void Fill(const CommisionRequestRows& lines, std::optional<TId> focus, Parents parents);
};

// The columns that both cards have. Each is empty on the group node, unless it names that.
namespace CardCol {
// Etap, Poz., Indeks, Nazwa, J.m., "TPZ ..." and Norma, with which both begin, and then the rest.
ColumnsOf<CardNode> LeadingThen(const ColumnsOf<CardNode>& rest, bool marksInFixedPitch = true);
// Empty for 0, and where Waste holds the employee's share of the norm.
ColumnOf<CardNode> Waste(const QString& title, const std::function<TQuantity(const CardNode&)>& waste = {});
ColumnOf<CardNode> Assignment();
// The work centre of the lines whose items are of these kinds.
ColumnOf<CardNode> WorkCentre(TIndexKinds kinds = {TIndexKind::Operation, TIndexKind::ExternalService});
ColumnOf<CardNode> Info();
} // namespace CardCol

// How the code and the name of an item stand out in a card or a product's structure.
CellStyle ItemKindStyle(TIndexKind kind);
