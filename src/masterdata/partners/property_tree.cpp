#include "masterdata/partners/property_tree.h"

#include "ui/colors.h"
#include "ui/controls.h"

#include <algorithm>

namespace {

constexpr QColor UnusableColor{0xC0, 0xC0, 0xC0};

CellStyle NameStyle(const TagRow& row)
{
    if (row.IsName())
        return {};
    return {.Bold = row.Usable, .Italic = !row.Usable, .Color = row.Usable ? HeadingColor : UnusableColor};
}

ColumnsOf<TagRow> TagColumns(bool counts)
{
    ColumnsOf<TagRow> columns{Col::Text("Nazwa", &TagRow::Code).StyleBy(NameStyle)};
    if (counts)
        columns.push_back(Col::Integer("Wystąpień", &TagRow::Count).Style({.FixedPitch = true}));
    return columns;
}

QString RowHint(const TagRow& row, const QString& treeHint)
{
    const QString own = row.Info.isEmpty() ? row.Code : row.Code + ":\n" + row.Info;
    return treeHint.isEmpty() ? own : own + "\n\n(" + treeHint + ')';
}

ListOptions<TagRow> TagRules(const TagTreeOptions& options)
{
    const bool selection = options.Ticks == TagTicks::Selection;
    return {
        .Level = [](const TagRow& row) { return row.IsName() ? 1 : 0; },
        .Expanded = true,
        .Hint = [hint = options.Hint](const TagRow& row) { return RowHint(row, hint); },
        .Ticks = options.Ticks == TagTicks::None ? TickMode::None : TickMode::Plain,
        .HasTick = [selection](const TagRow& row) { return row.IsName() || (selection && row.Usable && row.HasNames); },
        .Radio = [selection](const TagRow& row) { return selection && row.IsName() && !row.Multiple; },
        .Sortable = false,
        .Header = options.Counts,
    };
}

} // namespace

bool HoldsOneOfEach(const TagChoice& choice, const TDatabaseIdArray& heldNameIds)
{
    return std::ranges::all_of(choice, [&](const auto& group) {
        return std::ranges::find_first_of(heldNameIds, group.second) != heldNameIds.end();
    });
}

TagTreeView::TagTreeView(const QString& name, const TagTreeOptions& options)
    : ListView(name, TagColumns(options.Counts), TagRules(options))
{
    setItemsExpandable(false);
    setRootIsDecorated(false);
    SetHint(this, options.Hint);
    OnTick += [this](int row) {
        if (At(row).IsName())
            return;
        SetTicked(row, false);
        for (const int child : ChildrenOf(row))
            SetTicked(child, false);
    };
}

void TagTreeView::SetTree(const TagTree& tree, TTagKind kind, std::optional<TId> focus)
{
    std::vector<TagRow> rows;
    for (const auto& [card, names] : tree) {
        const bool usable = card.UsableMask.Has(kind);
        const std::size_t group = rows.size();
        rows.push_back({.Id = GroupRowId(card.Id),
                        .GroupId = card.Id,
                        .Code = card.Code,
                        .Usable = usable,
                        .HasNames = !names.empty()});
        for (const auto& [name, count] : names) {
            rows[group].Count += count;
            if (usable)
                rows.push_back({.Id = name.Id,
                                .GroupId = card.Id,
                                .Code = name.Code,
                                .Info = name.Info,
                                .Count = count,
                                .Multiple = card.MultiplyMask.Has(kind)});
        }
    }
    SetRows(std::move(rows), focus);
}
