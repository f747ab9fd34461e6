#include "masterdata/items/group_editor.h"

#include "masterdata/items/item_editor.h"
#include "masterdata/items/symbol_fields.h"
#include "ui/edit_dialog.h"
#include "ui/open_window.h"

namespace {

class TAIndexGroupEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights = IndexEditRights;

    explicit TAIndexGroupEdit(CatalogueGroup group)
        : EditDialog("TAIndexGroupEdit", IndexEditCaption, {420, 0}), m_group(std::move(group))
    {
        TextEdit* code = Bind(NewGroupCodeEdit(m_group.Key.Level, !IsNew()), m_group.Code);
        SetCodeHeading(*this, IsNew(), [this] { return m_group.Prefix + m_group.Code; });
        SetForm(Column{
            SymbolFields(m_group.Prefix, {code}).Valid([this] { return m_group.Code.size() >= GroupCodeLength; }),
            Captioned("&Nazwa", Bind(EName, m_group.Name)).Valid([this] { return !m_group.Name.isEmpty(); }),
        });
        OnFirstShow += [this, code] { FocusControl(IsNew() ? code : EName); };
    }

private:
    bool IsNew() const { return m_group.Key.Id == 0; }

    Result<> Save() override
    {
        return IsNew() ? KeepId(InsertCatalogueGroup(m_group), m_group.Key.Id)
                       : RenameCatalogueGroup(m_group.Key, m_group.Name);
    }

    CatalogueGroup m_group;
    TextEdit* EName = new TextEdit("EName", {.MaxLength = IndexNameLength});
};

} // namespace

bool AddCatalogueGroup(CatalogueKey parent)
{
    const CatalogueGroup above = GetCatalogueGroup(parent).value_or(CatalogueGroup());
    return RunModal<TAIndexGroupEdit>(CatalogueGroup{
               .Key = {parent.Level + 1, 0}, .Parent = parent.Id, .Name = above.Name, .Prefix = above.BranchCode()}) !=
           nullptr;
}

bool EditCatalogueGroup(CatalogueKey key)
{
    return RunModal<TAIndexGroupEdit>(GetCatalogueGroup(key).value_or(CatalogueGroup{.Key = key})) != nullptr;
}
