#include "masterdata/dictionaries/currency_editor.h"

#include "data/dictionaries/currencies.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

namespace {

class TAValutEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights{TRight::Manager, TRight::DocumentsEdit, TRight::Invoicing};

    explicit TAValutEdit(TId id)
        : EditDialog("TAValutEdit", "Edycja waluty ..."), Record(GetValut(id).value_or(Valut{.Id = id, .Code = "Nowa"}))
    {
        SetHeading(IsNew(), [this] { return Record.Code; });
        SetForm(Column{
            Row{Captioned("&Symbol", Bind(ECode, Record.Code)).Valid([this] { return !Record.Code.isEmpty(); }),
                Captioned("&Opis", Bind(EName, Record.Name)).MinWidth(32)},
            FormItem(Bind(EBase, Record.Base)).Hint("Waluta w której działa system"),
        });
        ECode->SetReadOnly(!IsNew());
        EBase->setEnabled(!IsNew() && !Record.Base);
    }

    Valut Record;

private:
    bool IsNew() const { return Record.Id == 0; }
    Result<> Save() override { return IsNew() ? KeepId(InsertValut(Record), Record.Id) : UpdateValut(Record); }

    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 4, .Chars = 6});
    TextEdit* EName = new TextEdit("EName", {.MaxLength = 32});
    TCheckBox* EBase = new TCheckBox("EBase", "&Rozliczeniowa");
};

} // namespace

std::optional<TId> EditValut(TId id)
{
    return RunEditor<TAValutEdit>(id);
}
