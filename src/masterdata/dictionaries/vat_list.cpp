#include "masterdata/dictionaries/vat_list.h"

#include "core/numbers.h"
#include "masterdata/dictionaries/vat_editor.h"
#include "ui/lists/list_window.h"

namespace {

QString WithTwoDecimals(TPercent percent)
{
    return FormatFixed(percent, 1, 2) + '%';
}

class TAVats : public ListWindow<Vat> {
public:
    TAVats()
        : ListWindow({
              .Name = "TAVats",
              .Caption = "Stawki VAT ...",
              .Columns = {Col::Percent("Procent", &Vat::Percent).Format(WithTwoDecimals),
                          Col::Text("Nazwa", &Vat::Code), Col::YesNo("Aktywna", &Vat::Enabled)},
              .Active = &Vat::Enabled,
              .Load = LoadVatRows,
              .Actions = {.Edit = EditVat, .Delete = DeleteVat, .DeleteRights = VatEditRights, .AddCaption = "Nowa"},
          })
    {
    }
};

} // namespace

void ShowVats()
{
    ShowSingle<TAVats>();
}

std::optional<Vat> PickVat(TId current, RowFilter<Vat> filter)
{
    return PickFrom<TAVats>(current, std::move(filter));
}

LookupOptions VatLookup(const QString& hint)
{
    return {.Load = [] { return LoadVatLookup(true); },
            .LoadAll = [] { return LoadVatLookup(false); },
            .Pick = [](TId id) { return PickedId(PickVat(id, &Vat::Enabled)); },
            .Glyph = Icon::Tax,
            .Chars = 7,
            .Hint = hint};
}
