#include "production/batches/batch_list.h"

#include "core/dates.h"
#include "data/items/batches.h"
#include "masterdata/stock/item_selector.h"
#include "production/batches/batch_editor.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_window.h"

#include <algorithm>

namespace {

constexpr int ReloadDelayMs = 1000;
constexpr auto KindsWithBatches = TIndexKinds::Range(TIndexKind::RawMaterial, TIndexKind::ExternalService);

// One row for each batch, with its latest use. The document being written uses its batches today.
std::vector<BatchUse> LatestUses(const std::vector<BatchUse>& uses, const TDatabaseIdArray& usedNow)
{
    std::vector<BatchUse> rows;
    for (const BatchUse& use : uses) {
        if (!rows.empty() && rows.back().Part.Id == use.Part.Id)
            rows.pop_back();
        rows.push_back(use);
        if (std::ranges::count(usedNow, use.Part.Id) > 0)
            rows.back().RegDate = Today();
    }
    return rows;
}

template <class Value>
auto Of(Value Batch::*field)
{
    return [field](const BatchUse& row) { return row.Part.*field; };
}

QString BarCodeHint(const BatchUse& row)
{
    return row.Part.Barcode.isEmpty() ? QString() : row.Part.Code + '\n' + row.Part.Barcode;
}

class TABasePart : public ListWindow<BatchUse> {
public:
    // With a picking the item is fixed.
    explicit TABasePart(const std::optional<PartPicking>& picking = {})
        : ListWindow({
              .Name = "TABasePart",
              .Caption = "Oznaczenie partii ...",
              .MinimumSize = {465, 271},
              .Columns = {Col::Text("Symbol", Of(&Batch::Code)).Style({.FixedPitch = true}),
                          Col::Code("Numer partii", Of(&Batch::PartName)),
                          Col::Code("Numer serii", Of(&Batch::SerialNumber)),
                          Col::Date("Data przyd.", Of(&Batch::UseTerm)).Right(),
                          Col::Date("Data użycia", &BatchUse::RegDate).Right(),
                          Col::Code("Dokument", &BatchUse::DocumentText)},
              .List = {.Id = Of(&Batch::Id), .Hint = BarCodeHint},
              .MarkedColumns = 0,
              .Load = [this] { return LatestUses(LoadPartList(EItem->Value(), int(EDays->Value())), m_usedNow); },
              .Actions = {.Edit = [this](TId id) { return EditBasePart(id, EItem->Value()); },
                          .Delete = DeletePart,
                          .AddCaption = "Dodaj",
                          .CanAdd = [this] { return EItem->Value() != 0; }},
          })
    {
        SetFirstSize({820, 440});
        if (picking) {
            m_usedNow = picking->UsedOnDocument;
            EItem->SetValue(picking->ItemId);
            EItem->SetReadOnly(true);
            EItem->setFocusPolicy(Qt::ClickFocus);
        } else {
            OnFirstShow += [this] { FocusControl(EItem); };
        }
        AddHeader(Captioned("Indeks", Row{ReloadOn(EItem, ReloadDelayMs), FormItem(EItem->NewNameLabel()).MinWidth(24)})
                      .Name("GItem")
                      .Warn([this] { return EItem->Value() == 0; }));
        AddHeader(Captioned("&Użyte (dni)", ReloadOn(EDays, ReloadDelayMs)));
        EItem->OnChange += [this] { VList->SetRows({}); };
        KeepRowFocused(*VList);
    }

private:
    TDatabaseIdArray m_usedNow;

    ItemEdit* EItem = new ItemEdit(
        "EItem", {.Kinds = KindsWithBatches, .WithUnitOnly = false, .CatalogueOnly = true, .DropDownCount = 24});
    TIntegerEdit* EDays = new TIntegerEdit("EDays", {.Value = 7, .Max = 999});
};

} // namespace

void ShowBaseParts()
{
    ShowSingle<TABasePart>();
}

std::optional<TId> PickFromBaseParts(const PartPicking& picking)
{
    const auto picked = PickFrom<TABasePart, BatchUse>(picking.Current, {}, picking);
    return picked ? std::optional(picked->Part.Id) : std::nullopt;
}
