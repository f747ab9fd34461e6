#include "sales/editors/line_fields.h"

#include "core/currency.h"
#include "core/numbers.h"
#include "data/dictionaries/vat_rates.h"
#include "data/items/items.h"
#include "masterdata/dictionaries/vat_list.h"
#include "masterdata/items/calculators.h"

namespace {

// In the order of TIndexTextField.
std::vector<ButtonMode> ItemTextModes()
{
    std::vector<ButtonMode> modes;
    for (const char* caption :
         {"Nazwę", "Nr. Katalogowy", "Opis", "Cechę 1", "Cechę 2", "Cechę 3", "Nazwę międzynarodową"})
        modes.push_back({.Caption = caption, .Glyph = Icon::Insert});
    return modes;
}

} // namespace

AltNameEdit::AltNameEdit(std::function<TId()> itemId)
    : TextEdit("EAltName", {.Hint = "Nie wypełniać pola, jeżeli na fakturze ma być użyta Nazwa Słownikowa"}),
      m_itemId(std::move(itemId))
{
    AddButton({.Click = [this] { Append(); }, .Hint = "Dołącz ze słownika:", .Modes = ItemTextModes()});
}

FormItem AltNameEdit::Field()
{
    return Captioned("&Alternatywna nazwa na fakturze", this);
}

void AltNameEdit::Append()
{
    const auto field = static_cast<TIndexTextField>(Button()->Value());
    // The button itself always stands for the name.
    Button()->SetValue(int(TIndexTextField::Name));
    if (const TId itemId = m_itemId())
        SetValue((Value() + ' ' + GetIndexTextField(itemId, field).simplified()).trimmed().left(TinyTextLength));
}

LookupOptions SaleVatLookup(TId heldId)
{
    LookupOptions options = VatLookup();
    options.Load = [heldId] { return LoadVatLookupWith(heldId); };
    return options;
}

InvoiceTerms WithVat(InvoiceTerms terms, TId vatId)
{
    const Vat vat = GetVat(vatId).value_or(Vat{});
    terms.VatId = vat.Id;
    terms.VatPercent = vat.Percent;
    terms.VatCode = vat.Code;
    return terms;
}

void RepriceEdit(TFixedFloatEdit& edit, TId itemId, const InvoiceValut& valut)
{
    const auto price = ExecuteReprice({.ItemId = itemId,
                                       .Value = PriceInBase(edit.Value(), valut.Rate),
                                       .Min = edit.MinValue(),
                                       .Max = edit.MaxValue(),
                                       .ValutId = valut.ValutId,
                                       .Rate = valut.Rate});
    if (price)
        edit.SetValue(PriceInCurrency(*price, valut.Rate));
}
