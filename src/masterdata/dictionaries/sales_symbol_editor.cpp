#include "masterdata/dictionaries/sales_symbol_editor.h"

#include "core/session.h"
#include "data/sales/sales_symbols.h"
#include "masterdata/dictionaries/cash_box_lookup.h"
#include "masterdata/dictionaries/printer_fields.h"
#include "masterdata/partners/contractor_list.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

namespace {

class TAInvoiceCodeEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights = TRight::InvoiceSymbols;

    explicit TAInvoiceCodeEdit(TId id)
        : EditDialog("TAInvoiceCodeEdit", " Edycja symbolu ..."),
          Record(GetInvoiceCode(id).value_or(InvoiceCode{.Id = id}))
    {
        Bind(m_printer.EFisPrn, Record.FisPrnId);
        Bind(m_printer.EPort, Record.Port);
        SetHeading(IsNew(), [this] { return Record.Code; });
        SetForm(Column{
            Row{Captioned("&Symbol", Bind(ECode, Record.Code)).Valid([this] { return !Record.Code.isEmpty(); }),
                Captioned("&Opis", Bind(EName, Record.Name)).MinWidth(32)},
            Row{Captioned("&Nabywca", Bind(EAgent, Record.AgentId)),
                Captioned("&Kasa", Bind(EPayCode, Record.PayCodeId))},
            m_printer.Form(false),
        });
        ECode->SetReadOnly(!IsNew());
    }

    InvoiceCode Record;

private:
    bool IsNew() const { return Record.Id == 0; }

    Result<> Save() override
    {
        return IsNew() ? KeepId(InsertInvoiceCode(Record, CurrentUserId), Record.Id) : UpdateInvoiceCode(Record);
    }

    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 12, .Case = LetterCase::Upper, .Chars = 12});
    TextEdit* EName = new TextEdit("EName", {.MaxLength = 32});
    TAutoAdjust* EAgent = new TAutoAdjust(
        "EAgent", AgentLookup({.Role = AgentRole::Receiver, .Origin = AgentOrigin::Domestic, .Retail = true}));
    TAutoAdjust* EPayCode = new TAutoAdjust("EPayCode", CashBoxLookup("Domyślna kasa w przypadku gotówki"));
    PrinterFields m_printer;
};

} // namespace

std::optional<TId> EditInvoiceCode(TId id)
{
    return RunEditor<TAInvoiceCodeEdit>(id);
}
