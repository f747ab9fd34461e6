#include "masterdata/items/catalogue_tree.h"

#include "ui/colors.h"
#include "ui/icons.h"

namespace {

const CatalogueGroup Root{.Key = {CatalogueTree::RootLevel, 0}, .Name = "Wszystkie"};

// The levels number their rows apart, so the id of a node has both. It is never 0.
TId NodeId(CatalogueKey key)
{
    constexpr TId Levels = 8;
    return key.Id * Levels + key.Level - CatalogueTree::RootLevel + 1;
}

TId IdOf(const CatalogueGroup& group)
{
    return NodeId(group.Key);
}

TId ParentIdOf(const CatalogueGroup& group)
{
    return group.Key == Root.Key ? 0 : NodeId({group.Key.Level - 1, group.Parent});
}

QString TextOf(const CatalogueGroup& group)
{
    return group.Key.Level > 0 ? group.Code + ": " + group.Name : group.Name;
}

CellStyle StyleOf(const CatalogueGroup& group)
{
    if (group.Key.Level > 0)
        return {.FixedPitch = true, .Icon = LoadIcon(Icon::Folder)};
    const Icon icon = group.Key == Root.Key ? Icon::Catalogue : IndexKindIcon(group.Kind);
    return {.Bold = true, .Color = HeadingColor, .Icon = LoadIcon(icon)};
}

} // namespace

CatalogueTree::CatalogueTree(const QString& name)
    : ListView(name, {Col::Text({}, TextOf).SortBy(&CatalogueGroup::Kind, &CatalogueGroup::Code)},
               {.Id = IdOf, .ParentId = ParentIdOf, .Style = StyleOf, .Sortable = false, .Header = false})
{
    // The kinds read in a book face; the groups' cells switch to the codes' fixed pitch.
    QFont face = font();
    face.setFamily("Times New Roman");
    face.setStyleHint(QFont::Serif);
    setFont(face);
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
        if (!index.parent().isValid())
            expand(index);
    });
}

void CatalogueTree::Reload()
{
    std::vector<CatalogueGroup> groups = LoadCatalogueGroups();
    groups.insert(groups.begin(), Root);
    int kept = FocusedIndex();
    while (kept != NoRow && std::ranges::find(groups, IdAt(kept), IdOf) == groups.end())
        kept = ParentOf(kept);
    SetRows(std::move(groups), kept != NoRow ? IdAt(kept) : IdOf(Root));
    ExpandRow(IndexOfId(IdOf(Root)));
}

CatalogueGroup CatalogueTree::Branch() const
{
    return HasFocusedRow() ? *Focused() : Root;
}

void CatalogueTree::FocusRoot()
{
    FocusId(IdOf(Root));
}
