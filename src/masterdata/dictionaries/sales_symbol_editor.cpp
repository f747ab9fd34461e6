#include "masterdata/dictionaries/sales_symbol_editor.h"

#include "core/session.h"
#include "data/finance/payment_sources.h"
#include "data/sales/fiscal_printers.h"
#include "data/sales/sales_symbols.h"
#include "entries/finance.h"
#include "entries/sales.h"
#include "masterdata/partners/contractor_list.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

namespace {

LookupOptions CashBoxLookup()
{
    LookupOptions options{.Load = [] { return LoadCashBoxLookup(CurrentUserId); },
                          .LoadAll = [] { return LoadCashBoxLookup(AdministratorId); },
                          .Hint = "Domyślna kasa w przypadku gotówki"};
    if (PickPaymentCode)
        options.Pick = [](TId id) { return PickPaymentCode(id, true); };
    return options;
}

class TAInvoiceCodeEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights = TRight::InvoiceSymbols;

    explicit TAInvoiceCodeEdit(TId id)
        : EditDialog("TAInvoiceCodeEdit", " Edycja symbolu ..."),
          Record(GetInvoiceCode(id).value_or(InvoiceCode{.Id = id}))
    {
        const auto portIsKnown = [this] { return Record.FisPrnId == 0 || !Record.Port.isEmpty(); };
        SetHeading(IsNew(), [this] { return Record.Code; });
        SetForm(Column{
            Row{Captioned("&Symbol", Bind(ECode, Record.Code)).Valid([this] { return !Record.Code.isEmpty(); }),
                Captioned("&Opis", Bind(EName, Record.Name)).MinWidth(32)},
            Row{Captioned("&Nabywca", Bind(EAgent, Record.AgentId)),
                Captioned("&Kasa", Bind(EPayCode, Record.PayCodeId))},
            Framed("Parametry drukarki fiskalnej",
                   Row{Captioned("&Drukarka", Bind(EFisPrn, Record.FisPrnId)),
                       Captioned("&Port", Bind(EPort, Record.Port)).Valid(portIsKnown)}),
        });
        ECode->SetReadOnly(!IsNew());
        AddRule(EPort, [this] { EPort->SetReadOnly(Record.FisPrnId == 0); });
        EFisPrn->OnChange += [this] {
            if (Record.Port.isEmpty())
                EPort->SetValue(GetFisPrnPort(Record.FisPrnId));
        };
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
    TAutoAdjust* EPayCode = new TAutoAdjust("EPayCode", CashBoxLookup());
    TAutoAdjust* EFisPrn = new TAutoAdjust("EFisPrn", {.Load = LoadFisPrnLookup, .Pick = PickFisPrn});
    TextEdit* EPort = new TextEdit("EPort", {.MaxLength = 8, .Chars = 8});
};

} // namespace

std::optional<TId> EditInvoiceCode(TId id)
{
    return RunEditor<TAInvoiceCodeEdit>(id);
}
