#include "orders/assortment/assortment_editor.h"

#include "data/dictionaries/contractors.h"
#include "data/items/items.h"
#include "data/items/trade_conditions.h"
#include "masterdata/stock/item_selector.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

namespace {

constexpr TMoney HighestPrice = 9'999'999'99 * Hundredth;
constexpr TQuantity HighestQuantity = 9'999'999;
constexpr int LongestDelivery = 99;
constexpr int SignLength = 64;

LookupList UnitsOf(const Item& item)
{
    LookupList units;
    if (item.Unit.Id != 0)
        units.push_back({item.Unit.Id, item.Unit.Code, item.Unit.Name});
    for (const int position : {1, 2}) {
        if (const std::optional<ItemUnit> unit = GetIndexAltUnit(item.Id, position))
            units.push_back({unit->Id, unit->Code, unit->Name});
    }
    return units;
}

class TAExKwantEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights = AssortmentRights;

    TAExKwantEdit(TId supplierId, const QString& supplier, TId itemId, std::function<LookupList()> items)
        : EditDialog("TAExKwantEdit", "Edycja asortymentu ..."), m_supplierId(supplierId),
          EItem(new ItemEdit(
              "EItem",
              {.Kinds = AssortmentKinds, .WithUnitOnly = false, .CatalogueOnly = true, .Load = std::move(items)}))
    {
        SetHeading(false, [supplier] { return supplier; });
        SetForm(Column{
            Captioned("&Indeks", Watch(EItem)).Valid([this] { return EItem->Value() != 0; }),
            EItem->NewNameLabel(),
            Grid{{Captioned("&Cena", Watch(EPrice)).Valid([this] { return EPrice->Value() > 0; }),
                  Captioned("&J.m.", Watch(EUnit)), Captioned("&Kod u dostawcy", Watch(ESign))},
                 {Captioned("&Pak.", Watch(EDivCount)).Valid([this] { return EDivCount->Value() > 0; }),
                  Captioned("&Min. Ilość", Watch(EMinCount)), Captioned("&Dni", Watch(EDays))}},
            Watch(BtnDefault),
        });
        EItem->OnChange += [this] { ItemChanged(); };
        if (itemId != 0)
            EItem->SetValue(itemId);
        ResetModified();
    }

    TId ItemId() const { return EItem->Value(); }

private:
    // Only a real change of the item shows its terms, so that terms being typed stay.
    void ItemChanged()
    {
        if (std::exchange(m_shownItem, ItemId()) == ItemId())
            return;
        const Item& item = EItem->Chosen();
        m_units = item.Id != 0 ? UnitsOf(item) : LookupList();
        EUnit->ReloadList();
        const std::optional<ExPrice> terms = item.Id != 0 ? GetExPrice(Key()) : std::nullopt;
        EPrice->SetValue(terms ? terms->Price : 0);
        EMinCount->SetValue(terms ? terms->MinValue : 0);
        EDivCount->SetValue(terms ? terms->DivValue : 0);
        EDays->SetValue(terms ? terms->DelayDay : 0);
        EUnit->SelectById(terms ? terms->UnitId : item.Unit.Id);
        // The first supplier of an item is proposed as its default one.
        BtnDefault->SetValue(terms ? terms->IsMainSupplier : item.Id != 0 && CountItemSuppliers(item.Id) == 0);
        ESign->SetValue(item.Id != 0 ? GetIndexSign(Key()) : QString());
    }

    AgentItem Key() const { return {m_supplierId, ItemId()}; }

    Result<> Save() override
    {
        const TId unitId = EUnit->Value() != 0 ? EUnit->Value() : EItem->Chosen().Unit.Id;
        return SaveExPrice({.AgentId = m_supplierId,
                            .VocabularyId = ItemId(),
                            .UnitId = unitId,
                            .Price = EPrice->Value(),
                            .MinValue = EMinCount->Value(),
                            .DivValue = EDivCount->Value(),
                            .DelayDay = int(EDays->Value()),
                            .Sign = ESign->Value(),
                            .IsMainSupplier = BtnDefault->Value()});
    }

    TId m_supplierId;
    TId m_shownItem = 0;
    LookupList m_units;
    ItemEdit* EItem;
    MoneyEdit* EPrice = new MoneyEdit("EPrice", {.Max = HighestPrice});
    TAutoAdjust* EUnit =
        new TAutoAdjust("EUnit", {.Load = [this] { return m_units; }, .Glyph = Icon::Unit, .Chars = 8});
    QuantityEdit* EDivCount =
        new QuantityEdit("EDivCount", {.Max = HighestQuantity, .Hint = "Ilość w niepodzielnym opakowaniu dostawcy."});
    QuantityEdit* EMinCount = new QuantityEdit("EMinCount", {.Max = HighestQuantity});
    TextEdit* ESign = new TextEdit("ESign", {.MaxLength = SignLength});
    TIntegerEdit* EDays =
        new TIntegerEdit("EDays", {.Max = LongestDelivery, .Hint = "Deklarowane dni dostawy.\n0 - brak deklaracji"});
    TCheckBox* BtnDefault = new TCheckBox("BtnDefault", "&Domyślny dostawca");
};

} // namespace

std::optional<TId> EditExKwant(TId supplierId, TId itemId, std::function<LookupList()> items)
{
    const std::optional<CodeName> supplier = GetAgentCodeName(supplierId);
    if (!supplier)
        return std::nullopt;
    const auto editor =
        RunModal<TAExKwantEdit>(supplierId, supplier->Code + ": " + supplier->Name, itemId, std::move(items));
    return editor ? std::optional(editor->ItemId()) : std::nullopt;
}
