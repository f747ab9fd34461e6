#include "masterdata/dictionaries/currency_list.h"

#include "masterdata/dictionaries/currency_editor.h"
#include "ui/lists/list_window.h"

namespace {

QString BaseMark(const Valut& valut)
{
    return valut.Base ? "Tak" : "";
}

class TAValuts : public ListWindow<Valut> {
public:
    static constexpr TRights RequiredRights{TRight::DocumentsEdit, TRight::Invoicing};

    TAValuts()
        : ListWindow({
              .Name = "TAValuts",
              .Caption = "Waluty ...",
              .Columns = {Col::Text("Symbol", &Valut::Code).Tight(), Col::Text("Opis", &Valut::Name),
                          Col::Text("Rozl.", BaseMark).Centered()},
              .Active = [this](const Valut& valut) { return valut.Base || IsPicker(); },
              .Load = LoadValutList,
              .Actions = {.Edit = EditValut, .Delete = DeleteValut, .AddCaption = "Nowa"},
          })
    {
    }
};

} // namespace

void ShowValuts()
{
    ShowSingle<TAValuts>();
}

std::optional<Valut> PickValut(TId current, RowFilter<Valut> filter)
{
    return PickFrom<TAValuts>(current, std::move(filter));
}

LookupOptions ValutLookup(const QString& hint)
{
    return {.Load = LoadValutLookup,
            .Pick = [](TId id) { return PickedId(PickValut(id)); },
            .Open = EditValut,
            .Chars = 6,
            .Hint = hint};
}
