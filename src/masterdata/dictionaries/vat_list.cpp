#include "masterdata/dictionaries/vat_list.h"

#include "core/numbers.h"
#include "ui/edits/edits.h"
#include "ui/lists/dictionary_window.h"

#include <QRegularExpression>

namespace {

QString WithTwoDecimals(TPercent percent)
{
    return FormatFixed(percent, 1, 2) + '%';
}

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

void VatForm(DictionaryEditor<Vat>& editor)
{
    Vat& record = editor.Record;
    auto* EPercent = new PercentEdit("EPercent", {.Max = 999});
    auto* ECode = new TextEdit("ECode", {.MaxLength = 6});
    auto* EFisCode = new TextEdit(
        "EFisCode",
        {.MaxLength = 1, .Case = LetterCase::Upper, .Chars = 2, .Hint = "Kod dla drukarki fiskalnej:\nA,B,C,D,E,F,G"});
    auto* EEnabled = new TCheckBox("EEnabled", "&Aktywny");

    editor.SetForm(Row{
        Captioned("&Procent", editor.Bind(EPercent, record.Percent)),
        Captioned("&Nazwa", editor.Bind(ECode, record.Code)).Valid([&record] { return IsValidName(record); }),
        Captioned("&F", editor.Bind(EFisCode, record.FisCode)).Valid([&record] { return IsValidFiscalCode(record); }),
        editor.Bind(EEnabled, record.Enabled),
    });
    EPercent->SetReadOnly(!editor.IsNew());
    EPercent->OnChange += [&record, ECode] { ECode->SetValue(VatPercentText(record.Percent)); };
    AddRule(ECode, [&record, ECode] { ECode->SetReadOnly(record.Percent > 0); });
    if (!editor.IsNew() && record.Percent > 0)
        FocusControl(EEnabled);
}

const DictionaryWindows<Vat> Vats{
    .Data = {GetVat, LoadVatRows, {InsertVat, UpdateVat}, DeleteVat},
    .List = {.Name = "TAVats",
             .Caption = "Stawki VAT ...",
             .Columns = {Col::Percent("Procent", &Vat::Percent).Format(WithTwoDecimals), Col::Text("Nazwa", &Vat::Code),
                         Col::YesNo("Aktywna", &Vat::Enabled)},
             .Active = &Vat::Enabled,
             .Actions = {.DeleteRights = VatEditRights, .EditBeforeDelete = true, .AddCaption = "Nowa"}},
    .Editor = {.Name = "TAVatEdit",
               .Caption = "Edycja stawki VAT ...",
               .MinimumSize = {340, 130},
               .Rights = VatEditRights,
               .New = [](TId id) { return Vat{.Id = id, .Code = "0%"}; },
               .Form = VatForm},
};

} // namespace

void ShowVats()
{
    Vats.Show();
}

std::optional<Vat> PickVat(TId current, RowFilter<Vat> filter)
{
    return Vats.Pick(current, std::move(filter));
}

std::optional<TId> EditVat(TId id)
{
    return Vats.Edit(id);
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
