#include "masterdata/dictionaries/unit_editor.h"

#include "data/dictionaries/units.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

namespace {

class TAUnitEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights = UnitEditRights;

    explicit TAUnitEdit(TId id)
        : EditDialog("TAUnitEdit", "Edycja jednostki miary ..."), Record(GetUnit(id).value_or(Unit{.Code = "Nowa"}))
    {
        EIsTime->SetValue(Record.Time > 0);
        SetHeading(IsNew(), [this] { return Record.Code; });
        SetForm(Column{
            Row{Captioned("&Symbol", Bind(ECode, Record.Code)).Valid([this] { return !Record.Code.isEmpty(); }),
                Captioned("&Eksportowy", Bind(EExtCode, Record.ExtCode)),
                Captioned("&Opis", Bind(EInfo, Record.Name)).MinWidth(24)},
            Row{FormItem(Watch(EIsTime))
                    .Hint("Potrzebne dla jednostek miary operacji.\nDla jednostek miary jak:\nh - godzina\n"
                          "kw - kwadrans\nmin - minuta\nsek - sekunda"),
                Captioned("&Czas", Bind(ETimeUnit, Record.Time))
                    .Valid([this] { return !EIsTime->Value() || Record.Time > 0; })
                    .Visible([this] { return EIsTime->Value(); }),
                Stretch{}, Bind(EEnabled, Record.Enabled)},
        });
        ECode->SetReadOnly(!IsNew());
        EIsTime->OnChange += [this] { ETimeUnit->SetValue(EIsTime->Value() ? 1 : 0); };
        FocusControl(IsNew() ? ECode : EInfo);
    }

    Unit Record;

private:
    bool IsNew() const { return Record.Id == 0; }
    Result<> Save() override { return IsNew() ? KeepId(InsertUnit(Record), Record.Id) : UpdateUnit(Record); }

    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 4, .Chars = 5, .FixedPitch = true});
    TextEdit* EExtCode =
        new TextEdit("EExtCode", {.MaxLength = 4, .Chars = 5, .Hint = "Symbol dla faktur eksportowych"});
    TextEdit* EInfo = new TextEdit("EInfo", {.MaxLength = 32});
    TCheckBox* EIsTime = new TCheckBox("EIsTime", "Jednostka przeliczalna na czas");
    TimeEdit* ETimeUnit = new TimeEdit("ETimeUnit", {.Seconds = true});
    TCheckBox* EEnabled = new TCheckBox("EEnabled", "&Aktywna");
};

} // namespace

std::optional<TId> EditUnit(TId id)
{
    return RunEditor<TAUnitEdit>(id);
}
