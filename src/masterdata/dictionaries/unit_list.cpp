#include "masterdata/dictionaries/unit_list.h"

#include "core/numbers.h"
#include "masterdata/dictionaries/unit_editor.h"
#include "ui/lists/list_window.h"

namespace {

QString TimeHint(const Unit& unit)
{
    return unit.Time > 0 ? unit.Code + " - " + SecondsToTimeText(unit.Time) : QString();
}

class TAUnits : public ListWindow<Unit> {
public:
    TAUnits()
        : ListWindow({
              .Name = "TAUnits",
              .Caption = "Jednostki miary ...",
              .Columns = {Col::Code("Symbol", &Unit::Code), Col::Text("Opis", &Unit::Name),
                          Col::YesNo("Aktywna", &Unit::Enabled)},
              .List = {.Hint = TimeHint},
              .Active = &Unit::Enabled,
              .Load = LoadUnitList,
              .Actions = {.Edit = EditUnit,
                          .Delete = DeleteUnit,
                          .DeleteRights = UnitEditRights,
                          .AddCaption = "Nowa",
                          .AddHint = "Nowa jednostka miary\nDodawanie nowej jednostki miary"},
          })
    {
    }
};

} // namespace

void ShowUnits()
{
    ShowSingle<TAUnits>();
}

std::optional<Unit> PickUnit(TId current, RowFilter<Unit> filter)
{
    return PickFrom<TAUnits>(current, std::move(filter));
}
