#include "masterdata/partners/property_panes.h"

#include "masterdata/partners/property_window.h"
#include "ui/command.h"
#include "ui/layout.h"

TATagConnected::TATagConnected(const QString& name, TTagKind kind)
    : m_kind(kind), m_tree(new TagTreeView("VConnected", {.Hint = "Podwójny klik - edycja"}))
{
    setObjectName(name);
    auto* edit = new Command(
        this, {.Name = "BtnProperties", .Caption = "Edycja właściwości", .Icon = Icon::Tag, .Run = [this] { Edit(); }});
    new Command(this, {.Name = "MnuReloadProperties", .Key = Qt::Key_F5, .Scope = this, .Run = [this] { Reload(); }});
    FillWidget(this, Column{Captioned("&Właściwości", m_tree), Row{edit, Stretch{}}});
    m_tree->OnActivate += [edit] { edit->Execute(); };
}

void TATagConnected::SetValue(const TDatabaseIdArray& nameIds)
{
    m_nameIds = nameIds;
    Reload();
}

void TATagConnected::Reload()
{
    m_tree->SetTree(LoadTagConnectedList(m_kind, m_nameIds), m_kind);
}

void TATagConnected::Edit()
{
    PickTagNames(m_kind, m_nameIds);
    Reload();
    OnChange();
}

TATagFinder::TATagFinder(const QString& name, TTagKind kind)
    : m_kind(kind),
      m_tree(new TagTreeView("VFinder", {.Ticks = TagTicks::Search, .Hint = "Podwójny klik - odświeżenie"}))
{
    setObjectName(name);
    FillWidget(this, Captioned("Wyszukiwanie właściwosci", m_tree));
    m_tree->OnTick += [this] { CollectTicks(); };
    m_tree->OnActivate += [this] { Reload(); };
    Reload();
}

void TATagFinder::Reload()
{
    m_tree->TickAll(false);
    m_tree->SetTree(LoadTagFinderList(m_kind), m_kind);
    CollectTicks();
}

void TATagFinder::CollectTicks()
{
    m_checked.clear();
    for (const TagRow& row : m_tree->TickedRows())
        m_checked[row.GroupId].push_back(row.Id);
    OnChecked();
}
