#include "analysis/quality/operation_filters.h"

#include "core/dates.h"
#include "data/dictionaries/warehouses.h"
#include "data/technology/machines.h"
#include "masterdata/partners/employee_list.h"
#include "masterdata/stock/item_selector.h"
#include "production/machines/machine_list.h"

namespace {

TAutoAdjust* NewEngineEdit()
{
    return new TAutoAdjust("EEngine", {.Load = [] { return LoadEngineLookup(true); },
                                       .Pick = [](TId current) -> std::optional<TId> {
                                           const auto machine = PickEngine(current, AnyMachine);
                                           return machine ? std::optional(machine->Id) : std::nullopt;
                                       },
                                       .Chars = 12,
                                       .FixedPitch = true});
}

// The production employees, in fixed pitch as the machines are.
TAutoAdjust* NewEmployerEdit()
{
    LookupOptions options = EmployerLookup(TEmployerKind::Production);
    options.FixedPitch = true;
    return new TAutoAdjust("EEmployer", std::move(options));
}

} // namespace

OperationFilters::OperationFilters(OperationTemplate of, bool resources, bool fixedPitchDates)
    : EFrDate(new DateEdit("EFrDate", {.Value = FirstDayOfYear(YearOf(Today())), .FixedPitch = fixedPitchDates})),
      EToDate(new DateEdit("EToDate", {.Value = Today(), .FixedPitch = fixedPitchDates})),
      EItem(
          new IndexMaskEdit("EItem", {.Button = {.Click = [this] { ChooseTemplate(); }, .Modes = ItemSourceModes()}})),
      EEmployer(resources ? NewEmployerEdit() : nullptr), EEngine(resources ? NewEngineEdit() : nullptr),
      BtnNorm(new TCheckBox("BtnNorm", "&Czas wg pracownika", true)), m_of(of)
{
    const auto changed = [this] { OnChange(); };
    EFrDate->OnChange += changed;
    EToDate->OnChange += changed;
    EItem->OnChange += changed;
    BtnNorm->OnChange += changed;
    if (resources) {
        EEmployer->OnChange += changed;
        EEngine->OnChange += changed;
    }
}

FormItem OperationFilters::TopRow(const FormItems& besides) const
{
    const QString templateCaption = m_of == OperationTemplate::OfOperation ? "&Szablon operacji" : "&Szablon wyrobu";
    FormItems items{Captioned("&Od daty", EFrDate), Captioned("D&o daty", EToDate), Captioned(templateCaption, EItem)};
    if (EEmployer != nullptr) {
        items.push_back(Captioned("&Pracownik", EEmployer).Hint("Filtr na pracownika").Width(16));
        items.push_back(Captioned("&Maszyna", EEngine).Hint("Filtr na maszynę").Width(14));
    }
    items.insert(items.end(), besides.begin(), besides.end());
    items.push_back(Stretch{});
    return Row(items);
}

ExecutedOperationFilter OperationFilters::Filter() const
{
    const bool ofOperation = m_of == OperationTemplate::OfOperation;
    // An untouched template matches every item, and needs no look at the catalogue.
    const QString mask = EItem->IsBlank() ? QString() : EItem->Value();
    return {.From = EFrDate->Value(),
            .To = EToDate->Value(),
            .OperationMask = ofOperation ? mask : QString(),
            .ProductMask = ofOperation ? QString() : mask,
            .EmployerId = EEmployer != nullptr ? EEmployer->Value() : 0,
            .EngineId = EEngine != nullptr ? EEngine->Value() : 0,
            .EmployerTime = BtnNorm->Value()};
}

// Operations are found in the catalogue or on the cards of the operations' warehouse; products in the catalogue or on
// the cards of any warehouse, since they lie in several.
void OperationFilters::ChooseTemplate()
{
    const bool ofOperation = m_of == OperationTemplate::OfOperation;
    const auto source = static_cast<ItemSource>(EItem->Button()->Value());
    const TIndexKinds kinds =
        ofOperation ? TIndexKinds{TIndexKind::Operation} : TIndexKinds{TIndexKind::SemiProduct, TIndexKind::Product};
    const TId stockId = ofOperation ? GetSpecialStockId(TStockType::OPR) : 0;
    if (const std::optional<TId> id = SearchItem(source, {.StockId = stockId, .Kinds = kinds}))
        if (const std::optional<Item> item = GetItem(*id))
            EItem->SetItemCode(item->Code);
    EItem->FocusAndSelect();
}
