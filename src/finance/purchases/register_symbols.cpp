#include "finance/purchases/register_symbols.h"

#include "core/definitions/rights.h"
#include "ui/edits/edits.h"
#include "ui/lists/dictionary_window.h"

namespace {

constexpr TRights PurchaseRights = TRight::PurchaseInvoices;

void ExInvoiceCodeForm(DictionaryEditor<ExInvoiceCode>& editor)
{
    ExInvoiceCode& record = editor.Record;
    auto* ECode = new TextEdit("ECode", {.MaxLength = 8, .Case = LetterCase::Upper, .Chars = 9, .FixedPitch = true});
    auto* EInfo = new TextEdit("EInfo", {.MaxLength = 32});
    editor.SetForm(Row{
        Captioned("&Symbol", editor.Bind(ECode, record.Code)).Valid([&record] { return !record.Code.isEmpty(); }),
        Captioned("&Opis", editor.Bind(EInfo, record.Info)).MinWidth(32),
    });
    ECode->SetReadOnly(!editor.IsNew());
    FocusControl(editor.IsNew() ? ECode : EInfo);
}

const DictionaryWindows<ExInvoiceCode> ExInvoiceCodes{
    .Data = ExInvoiceCodeDictionary,
    .List = {.Name = "TAInvoiceExCodes",
             .Caption = "Symbole Rejestru VAT ...",
             .Columns = {Col::Code("Symbol", &ExInvoiceCode::Code), Col::Text("Opis", &ExInvoiceCode::Info)},
             .Actions = {.DeleteRights = PurchaseRights, .AddCaption = "Dodaj"}},
    .Editor = {.Name = "TAInvoiceExCodeEdit",
               .Caption = " Edycja symbolu ...",
               .Rights = PurchaseRights,
               .Form = ExInvoiceCodeForm},
    .ListRights = PurchaseRights,
};

} // namespace

void ShowExInvoiceCodes()
{
    ExInvoiceCodes.Show();
}

std::optional<ExInvoiceCode> PickExInvoiceCode(TId current, RowFilter<ExInvoiceCode> filter)
{
    return ExInvoiceCodes.Pick(current, std::move(filter));
}

std::optional<TId> EditExInvoiceCode(TId id)
{
    return ExInvoiceCodes.Edit(id);
}
