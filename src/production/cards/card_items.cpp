#include "production/cards/card_items.h"

ItemEdit* NewCatalogueEdit(const QString& name, TIndexKinds kinds, bool withUnitOnly)
{
    return new ItemEdit(name, {.Kinds = kinds, .WithUnitOnly = withUnitOnly, .CatalogueOnly = true});
}

ItemEdit* NewShownItem(const QString& name, TId itemId)
{
    auto* edit = new ItemEdit(name, {.CatalogueOnly = true, .ReadOnly = true});
    edit->SetValue(itemId);
    return edit;
}

TComboBox* NewViewChoice(bool isTemplate)
{
    auto* choice = new TComboBox("EKind", {"Karta", "Wzorzec"});
    choice->SetValue(isTemplate);
    return choice;
}

void ShowUnit(TLabel* label, const ItemUnit& unit)
{
    label->SetValue(unit.Code);
    SetHint(label, unit.Name);
}
