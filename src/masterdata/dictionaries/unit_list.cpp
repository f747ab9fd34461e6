#include "masterdata/dictionaries/unit_list.h"

#include "core/numbers.h"
#include "ui/edits/edits.h"
#include "ui/lists/dictionary_window.h"

namespace {

QString TimeHint(const Unit& unit)
{
    return unit.Time > 0 ? unit.Code + " - " + SecondsToTimeText(unit.Time) : QString();
}

void UnitForm(DictionaryEditor<Unit>& editor)
{
    Unit& record = editor.Record;
    auto* ECode = new TextEdit("ECode", {.MaxLength = 4, .Chars = 5, .FixedPitch = true});
    auto* EExtCode = new TextEdit("EExtCode", {.MaxLength = 4, .Chars = 5, .Hint = "Symbol dla faktur eksportowych"});
    auto* EInfo = new TextEdit("EInfo", {.MaxLength = 32});
    auto* EIsTime = new TCheckBox("EIsTime", "Jednostka przeliczalna na czas", record.Time > 0);
    auto* ETimeUnit = new TimeEdit("ETimeUnit", {.Seconds = true});
    auto* EEnabled = new TCheckBox("EEnabled", "&Aktywna");

    editor.SetForm(Column{
        Row{Captioned("&Symbol", editor.Bind(ECode, record.Code)).Valid([&record] { return !record.Code.isEmpty(); }),
            Captioned("&Eksportowy", editor.Bind(EExtCode, record.ExtCode)),
            Captioned("&Opis", editor.Bind(EInfo, record.Name)).MinWidth(24)},
        Row{FormItem(editor.Watch(EIsTime))
                .Hint("Potrzebne dla jednostek miary operacji.\nDla jednostek miary jak:\nh - godzina\n"
                      "kw - kwadrans\nmin - minuta\nsek - sekunda"),
            Captioned("&Czas", editor.Bind(ETimeUnit, record.Time))
                .Valid([&record, EIsTime] { return !EIsTime->Value() || record.Time > 0; })
                .Visible([EIsTime] { return EIsTime->Value(); }),
            Stretch{}, editor.Bind(EEnabled, record.Enabled)},
    });
    ECode->SetReadOnly(!editor.IsNew());
    EIsTime->OnChange += [=] { ETimeUnit->SetValue(EIsTime->Value() ? 1 : 0); };
    FocusControl(editor.IsNew() ? ECode : EInfo);
}

const DictionaryWindows<Unit> Units{
    .Data = UnitDictionary,
    .List = {.Name = "TAUnits",
             .Caption = "Jednostki miary ...",
             .Columns = {Col::Code("Symbol", &Unit::Code), Col::Text("Opis", &Unit::Name),
                         Col::YesNo("Aktywna", &Unit::Enabled)},
             .List = {.Hint = TimeHint, .SortColumn = Unsorted},
             .Active = &Unit::Enabled,
             .Actions = {.DeleteRights = UnitEditRights,
                         .AddCaption = "Nowa",
                         .AddHint = "Nowa jednostka miary\nDodawanie nowej jednostki miary",
                         .FirstRowTakesOver = false}},
    .Editor = {.Name = "TAUnitEdit",
               .Caption = "Edycja jednostki miary ...",
               .Rights = UnitEditRights,
               .New = [](TId) { return Unit{.Code = "Nowa"}; },
               .Form = UnitForm},
};

} // namespace

void ShowUnits()
{
    Units.Show();
}

std::optional<Unit> PickUnit(TId current, RowFilter<Unit> filter)
{
    return Units.Pick(current, std::move(filter));
}

std::optional<TId> EditUnit(TId id)
{
    return Units.Edit(id);
}
