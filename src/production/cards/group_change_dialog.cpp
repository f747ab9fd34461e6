#include "production/cards/group_change_dialog.h"

#include "core/numbers.h"
#include "data/technology/group_change.h"
#include "masterdata/items/calculators.h"
#include "production/cards/card_items.h"
#include "ui/edit_dialog.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

namespace {

constexpr TQuantity HighestCount = 999'999;

// An item with its quantity, which is read-only while there is no item.
struct MaterialFields {
    explicit MaterialFields(const QString& name)
        : Item(NewCatalogueEdit(name, MaterialKinds)),
          Count(new QuantityEdit(name + "Count", {.Value = QuantityScale, .Max = HighestCount}))
    {
        Count->AddButton({[item = Item, count = Count] { ExecuteRecount(*count, item->Value()); }, Icon::Calculator});
        AddRule(Count, [item = Item, count = Count] { count->SetReadOnly(item->Value() == 0); });
    }

    bool IsChosen() const { return Item->Value() != 0; }
    MaterialAmount Amount() const { return {Item->Value(), Count->Value()}; }

    ItemEdit* Item;
    QuantityEdit* Count;
};

class TALimitOperation : public EditDialog {
public:
    static constexpr TRights RequiredRights = CardEditRights;

    TALimitOperation() : EditDialog("TALimitOperation", "Modyfikacja grupowa ...", {}, {.AsksToSave = false})
    {
        EItem->SetHint(
            "Filtr ograniczający działanie modyfikacji do kart technologicznych zawierających wskazany składnik");
        EIndex->SetHint("Szablon ograniczający działanie modyfikacji do (pół)wyrobów pasujących");
        m_replaced.Item->SetHint("Składnik podlegający zamianie\r\r"
                                 "* może być pusty pod warunkiem zastosowania co najmniej jednego z pól:\r"
                                 "- \"Uwzględniając szablon\"\r- \"Gdy zawiera składnik\"\r"
                                 "(w tym przypadku wykona się dodawanie składników)");
        SetForm(Column{
            Framed("Dotyczy",
                   Grid{{ECards, ETemplates},
                        {Captioned("&Uwzględniając szablon", EIndex), Captioned("&Gdy zawiera składnik", EItem)}}),
            Framed("Zamień", Row{Captioned("&Składnik", m_replaced.Item).Valid([this] { return HasScope(); }),
                                 Captioned("W &ilości", m_replaced.Count).Valid([this] {
                                     return !m_replaced.IsChosen() || m_replaced.Count->Value() > 0;
                                 })}),
            Framed("Na", Grid{NewMaterialRow(0), NewMaterialRow(1), NewMaterialRow(2)})
                .Hint("Składniki zameniające\r\r*mogą pozostać niewypełnione\r"
                      "(w tym przypadku wykona się usuwanie zamienianego składnika)"),
        });
        KeepOneChecked(ECards, ETemplates);
        ReloadOthersOnChoice();
        BtnOk->SetCaption("Wykonaj");
        MarkModified();
    }

private:
    // A chooser may have added an item that the other fields should offer too.
    void ReloadOthersOnChoice()
    {
        std::vector<ItemEdit*> fields{EItem, m_replaced.Item};
        for (const MaterialFields& row : m_new)
            fields.push_back(row.Item);
        for (ItemEdit* field : fields) {
            field->OnChange += [field, fields] {
                for (ItemEdit* other : fields) {
                    if (other != field)
                        other->ReloadList();
                }
            };
        }
    }

    bool HasScope() const { return m_replaced.IsChosen() || EItem->Value() != 0 || !EIndex->IsBlank(); }
    bool AnyChosenFrom(size_t row) const
    {
        return std::ranges::any_of(m_new | std::views::drop(row), &MaterialFields::IsChosen);
    }

    // The rows are filled from the top; all may stay empty only to remove a material.
    FormItems NewMaterialRow(size_t row)
    {
        const MaterialFields& fields = m_new[row];
        auto* proportion = new TextEdit(QString("EProportion%1").arg(row + 1), {.Chars = 12, .Info = true});
        AddRule(proportion, [=, this] {
            proportion->SetValue(ProportionText(fields));
            fields.Item->setEnabled(row == 0 || AnyChosenFrom(row - 1));
        });
        const auto isValid = [=, this] {
            return fields.IsChosen() || (!AnyChosenFrom(row) && (row > 0 || m_replaced.IsChosen()));
        };
        const char* captions[] = {"Składnik &1", "Składnik &2", "Składnik &3"};
        return {Captioned(captions[row], fields.Item).Valid(isValid),
                Captioned("ilość", fields.Count).Valid([=] { return !fields.IsChosen() || fields.Count->Value() > 0; }),
                Captioned("proporcja", proportion)};
    }

    QString ProportionText(const MaterialFields& fields) const
    {
        if (!fields.IsChosen())
            return {};
        const TQuantity count = fields.Count->Value();
        if (!m_replaced.IsChosen())
            return FormatDecimal3(count);
        const TQuantity replaced = m_replaced.Count->Value();
        const qint64 divisor = GreatestCommonDivisor(replaced, count);
        return QString("%1:%2").arg(RoundDiv(count, divisor)).arg(RoundDiv(replaced, divisor));
    }

    Result<> Save() override
    {
        if (!Confirm("Operacja może dotyczyć wielu kart technologicznych.\r\n\r\nKontynuować ?"))
            return Refuse({});
        LimitGroupChange change{ECards->Value(), ETemplates->Value(), EIndex->Value(), EItem->Value(),
                                m_replaced.Amount()};
        for (const MaterialFields& fields : m_new) {
            if (fields.IsChosen())
                change.NewMaterials.push_back(fields.Amount());
        }
        return ChangeLimitGroup(change);
    }

    TCheckBox* ECards = new TCheckBox("ECards", "Kart &Technologicznych", true);
    TCheckBox* ETemplates = new TCheckBox("ETemplates", "Kart &Wzorcowych", true);
    IndexMaskEdit* EIndex = new IndexMaskEdit("EIndex");
    ItemEdit* EItem = NewCatalogueEdit("EItem", ComponentKinds, false);
    MaterialFields m_replaced{"ESearch"};
    std::array<MaterialFields, 3> m_new{MaterialFields("ENew1"), MaterialFields("ENew2"), MaterialFields("ENew3")};
};

} // namespace

bool ExecuteLimitOperation()
{
    return RunModal<TALimitOperation>() != nullptr;
}
