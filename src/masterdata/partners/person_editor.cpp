#include "masterdata/partners/person_editor.h"

#include "data/dictionaries/persons.h"
#include "masterdata/partners/contractor_list.h"
#include "masterdata/partners/mail_edit.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"
#include "ui/record_editor.h"

namespace {

constexpr int NameLength = 64;
constexpr int PhoneLength = 24;

// Any contractor will do, though the picker starts on the suppliers.
LookupOptions OwnerLookup()
{
    LookupOptions options = AgentLookup({.Hint = "Pole do wprowadzenia symbolu odbiorcy"});
    options.Pick = [](TId id) {
        return PickedId(PickAgent({.Current = id, .Receivers = false, .Accept = &AgentListRow::Enabled}));
    };
    return options;
}

class TAPersonEdit : public RecordEditor<Person> {
public:
    TAPersonEdit(TId id, std::optional<TId> agentId)
        : RecordEditor("TAPersonEdit", " Edycja danych osobowych ...", {},
                       LoadPerson(id).value_or(Person{.Id = id, .AgentId = agentId.value_or(0)}),
                       {InsertPerson, UpdatePerson})
    {
        SetHeading(IsNew(), [this] { return Record.FullName(); });
        SetForm(Column{
            Row{Captioned("&Imię", Bind(EName, Record.Name)).Valid([this] { return !Record.Name.isEmpty(); }),
                Captioned("&Nazwisko", Bind(EFirstName, Record.FirstName)).Valid([this] {
                    return !Record.FirstName.isEmpty();
                })},
            Captioned("&e-mail", Bind(EMail, Record.EMail)),
            Row{Captioned("Telefon sta&cjonarny", Bind(EPhone1, Record.Phone1)).MinWidth(18),
                Captioned("Telefon komó&rkowy", Bind(EPhone2, Record.Phone2)).MinWidth(18),
                Captioned("&Fax", Bind(EFax, Record.Fax)).MinWidth(18)},
            Row{Captioned("&Kontrahent", Bind(EAgent, Record.AgentId)),
                Captioned("S&tanowisko", Bind(EPosition, Record.Position)), Bind(EEnabled, Record.Enabled)},
            Captioned("&Opis", Bind(EInfo, Record.Info)),
        });
        EAgent->SetReadOnly(!IsNew() || agentId);
    }

private:
    TextEdit* EName = new TextEdit("EName", {.MaxLength = NameLength});
    TextEdit* EFirstName = new TextEdit("EFirstName", {.MaxLength = NameLength});
    TextEdit* EMail = NewMailEdit("EMail");
    TextEdit* EPhone1 = new TextEdit("EPhone1", {.MaxLength = PhoneLength});
    TextEdit* EPhone2 = new TextEdit("EPhone2", {.MaxLength = PhoneLength});
    TextEdit* EFax = new TextEdit("EFax", {.MaxLength = PhoneLength});
    TAutoAdjust* EAgent = new TAutoAdjust("EAgent", OwnerLookup());
    TextEdit* EPosition = new TextEdit("EPosition", {.MaxLength = NameLength});
    TCheckBox* EEnabled = new TCheckBox("EEnabled", "Aktywny");
    Memo* EInfo = new Memo("EInfo", {.MaxLength = TinyTextLength});
};

} // namespace

std::optional<TId> ExecutePersonEdit(TId id, std::optional<TId> agentId)
{
    return RunEditor<TAPersonEdit>(id, agentId);
}
