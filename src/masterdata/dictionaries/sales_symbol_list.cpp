#include "masterdata/dictionaries/sales_symbol_list.h"

#include "core/session.h"
#include "masterdata/dictionaries/sales_symbol_editor.h"
#include "ui/lists/list_window.h"

namespace {

bool MayChange(TId id)
{
    return TACheckRights::CheckObject({TRight::SalesAnalyses, TRight::Invoicing}, id, TAreaKind::InvoiceCode);
}

class TAInvoiceCodes : public ListWindow<InvoiceCodeRow> {
public:
    TAInvoiceCodes()
        : ListWindow({
              .Name = "TAInvoiceCodes",
              .Caption = "Symbole dokumentów sprzedaży ...",
              .Columns = {Col::Code("Symbol", &InvoiceCodeRow::Code),
                          Col::Text("Opis", &InvoiceCodeRow::Name).Style({.FixedPitch = true})},
              .Load = [] { return LoadInvoiceCodeList(CurrentUserId); },
              .Actions = {.Edit = [](TId id) { return MayChange(id) ? EditInvoiceCode(id) : std::nullopt; },
                          .Add = [] { return EditInvoiceCode(0); },
                          .Delete = [](TId id) { return MayChange(id) ? DeleteInvoiceCode(id) : Refuse({}); },
                          .AddCaption = "Dodaj"},
          })
    {
    }
};

} // namespace

void ShowInvoiceCodes()
{
    ShowSingle<TAInvoiceCodes>();
}

std::optional<InvoiceCodeRow> PickInvoiceCode(TId current, RowFilter<InvoiceCodeRow> filter)
{
    return PickFrom<TAInvoiceCodes, InvoiceCodeRow>(
        current, [&filter](const InvoiceCodeRow& row) { return row.Allowed && (!filter || filter(row)); });
}

LookupOptions InvoiceCodeLookup(const QString& hint)
{
    return {.Load = [] { return LoadInvoiceCodeLookup(CurrentUserId); },
            .LoadAll = [] { return LoadInvoiceCodeLookup(AdministratorId); },
            .Pick = [](TId id) { return PickedId(PickInvoiceCode(id)); },
            .Open = EditInvoiceCode,
            .Chars = 12,
            .Hint = hint};
}
