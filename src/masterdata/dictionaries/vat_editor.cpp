#include "masterdata/dictionaries/vat_editor.h"

#include "data/dictionaries/vat_rates.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

#include <QRegularExpression>

namespace {

// A rate of 0 % may be named freely, as "zw." is, but not so that it passes for another percentage.
bool IsValidName(const Vat& vat)
{
    static const QRegularExpression figure("[0-9%]");
    return !vat.Code.isEmpty() && (vat.Percent > 0 || vat.Code == "0%" || !vat.Code.contains(figure));
}

bool IsValidFiscalCode(const Vat& vat)
{
    return vat.FisCode.isEmpty() || QString("ABCDEFG").contains(vat.FisCode);
}

class TAVatEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights = VatEditRights;

    explicit TAVatEdit(TId id)
        : EditDialog("TAVatEdit", "Edycja stawki VAT ...", {340, 130}),
          Record(GetVat(id).value_or(Vat{.Id = id, .Code = "0%"}))
    {
        SetHeading(IsNew(), [this] { return Record.Code; });
        SetForm(Row{
            Captioned("&Procent", Bind(EPercent, Record.Percent)),
            Captioned("&Nazwa", Bind(ECode, Record.Code)).Valid([this] { return IsValidName(Record); }),
            Captioned("&F", Bind(EFisCode, Record.FisCode)).Valid([this] { return IsValidFiscalCode(Record); }),
            Bind(EEnabled, Record.Enabled),
        });
        EPercent->SetReadOnly(!IsNew());
        EPercent->OnChange += [this] { ECode->SetValue(VatPercentText(Record.Percent)); };
        AddRule(ECode, [this] { ECode->SetReadOnly(Record.Percent > 0); });
        if (!IsNew() && Record.Percent > 0)
            FocusControl(EEnabled);
    }

    Vat Record;

private:
    bool IsNew() const { return Record.Id == 0; }
    Result<> Save() override { return IsNew() ? KeepId(InsertVat(Record), Record.Id) : UpdateVat(Record); }

    PercentEdit* EPercent = new PercentEdit("EPercent", {.Max = 999});
    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 6});
    TextEdit* EFisCode = new TextEdit(
        "EFisCode",
        {.MaxLength = 1, .Case = LetterCase::Upper, .Chars = 2, .Hint = "Kod dla drukarki fiskalnej:\nA,B,C,D,E,F,G"});
    TCheckBox* EEnabled = new TCheckBox("EEnabled", "&Aktywny");
};

} // namespace

std::optional<TId> EditVat(TId id)
{
    return RunEditor<TAVatEdit>(id);
}
