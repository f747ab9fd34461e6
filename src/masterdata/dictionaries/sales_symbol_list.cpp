#include "masterdata/dictionaries/sales_symbol_list.h"

#include "core/session.h"
#include "masterdata/dictionaries/cash_box_lookup.h"
#include "masterdata/dictionaries/printer_fields.h"
#include "masterdata/partners/contractor_list.h"
#include "ui/edits/edits.h"
#include "ui/lists/dictionary_window.h"

namespace {

bool MayChange(TId id)
{
    return TACheckRights::CheckObject({TRight::SalesAnalyses, TRight::Invoicing}, id, TAreaKind::InvoiceCode);
}

void InvoiceCodeForm(DictionaryEditor<InvoiceCode>& editor)
{
    InvoiceCode& record = editor.Record;
    auto* ECode = new TextEdit("ECode", {.MaxLength = 12, .Case = LetterCase::Upper, .Chars = 12});
    auto* EName = new TextEdit("EName", {.MaxLength = 32});
    auto* EAgent = new TAutoAdjust(
        "EAgent", AgentLookup({.Role = AgentRole::Receiver, .Origin = AgentOrigin::Domestic, .Retail = true}));
    auto* EPayCode = new TAutoAdjust("EPayCode", CashBoxLookup("Domyślna kasa w przypadku gotówki"));
    const PrinterFields& printer = editor.Keep(std::make_shared<PrinterFields>());

    editor.Bind(printer.EFisPrn, record.FisPrnId);
    editor.Bind(printer.EPort, record.Port);
    editor.SetForm(Column{
        Row{Captioned("&Symbol", editor.Bind(ECode, record.Code)).Valid([&record] { return !record.Code.isEmpty(); }),
            Captioned("&Opis", editor.Bind(EName, record.Name)).MinWidth(32)},
        Row{Captioned("&Nabywca", editor.Bind(EAgent, record.AgentId)),
            Captioned("&Kasa", editor.Bind(EPayCode, record.PayCodeId))},
        printer.Form(false),
    });
    ECode->SetReadOnly(!editor.IsNew());
}

// Whatever the right to the dictionary, a symbol is changed only by those who may use it.
const DictionaryWindows<InvoiceCode, InvoiceCodeRow> InvoiceCodes{
    .Data = {GetInvoiceCode,
             {},
             {[](const InvoiceCode& symbol) { return InsertInvoiceCode(symbol, CurrentUserId); }, UpdateInvoiceCode},
             DeleteInvoiceCode},
    .List = {.Name = "TAInvoiceCodes",
             .Caption = "Symbole dokumentów sprzedaży ...",
             .Columns = {Col::Code("Symbol", &InvoiceCodeRow::Code),
                         Col::Text("Opis", &InvoiceCodeRow::Name).Style({.FixedPitch = true})},
             // The whole row tells whether it may be picked.
             .MarkedColumns = 2,
             .Load = [] { return LoadInvoiceCodeList(CurrentUserId); },
             .Actions = {.Edit = [](TId id) { return MayChange(id) ? EditInvoiceCode(id) : std::nullopt; },
                         .Add = [] { return EditInvoiceCode(0); },
                         .Delete = [](TId id) { return MayChange(id) ? DeleteInvoiceCode(id) : Refuse({}); },
                         .AddCaption = "Dodaj",
                         .RefreshCaption = "Odswież",
                         .FirstRowTakesOver = false}},
    .Editor = {.Name = "TAInvoiceCodeEdit",
               .Caption = " Edycja symbolu ...",
               .Rights = TRight::InvoiceSymbols,
               .New = [](TId id) { return InvoiceCode{.Id = id}; },
               .Form = InvoiceCodeForm},
};

} // namespace

void ShowInvoiceCodes()
{
    InvoiceCodes.Show();
}

std::optional<InvoiceCodeRow> PickInvoiceCode(TId current, RowFilter<InvoiceCodeRow> filter)
{
    return InvoiceCodes.Pick(current,
                             [&filter](const InvoiceCodeRow& row) { return row.Allowed && (!filter || filter(row)); });
}

std::optional<TId> EditInvoiceCode(TId id)
{
    return InvoiceCodes.Edit(id);
}

LookupOptions InvoiceCodeLookup(const QString& hint)
{
    return {.Load = [] { return LoadInvoiceCodeLookup(CurrentUserId); },
            .LoadAll = [] { return LoadInvoiceCodeLookup(AdministratorId); },
            .Pick = [](TId id) { return PickedId(PickInvoiceCode(id)); },
            .Open = EditInvoiceCode,
            .Chars = 12,
            .Hint = hint,
            // The list holds only the symbols that the user may work with.
            .Refusal =
                [](const QString& typed) {
                    const LookupItem* code = FindTyped(LoadInvoiceCodeLookup(AdministratorId), typed);
                    return code ? "Brak uprawnień do symbolu " + code->Short : QString();
                }};
}
