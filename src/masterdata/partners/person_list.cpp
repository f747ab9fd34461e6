#include "masterdata/partners/person_list.h"

#include "masterdata/partners/contractor_card.h"
#include "masterdata/partners/contractor_list.h"
#include "masterdata/partners/person_editor.h"
#include "masterdata/partners/person_queries.h"
#include "ui/controls.h"
#include "ui/lists/list_window.h"

namespace {

enum PersonColumn { SurnameColumn = 0, GivenNameColumn = 1, PositionColumn = 6 };

QString PersonHint(const Person& person)
{
    return person.Info.isEmpty() ? person.SurnameFirst() : person.SurnameFirst() + '\n' + person.Info;
}

class TAPersons : public ListWindow<Person> {
public:
    // New persons belong to `agentId`, if it is given; with `onlyThose` no others are listed either.
    explicit TAPersons(std::optional<TId> agentId = {}, bool onlyThose = false)
        : ListWindow(Setup(this)), m_agentId(agentId), m_onlyThose(onlyThose)
    {
        BtnStaff->SetValue(!agentId || *agentId <= 0);
        BtnOutside->SetValue(!agentId || *agentId > 0);
        AddHeader(Framed(
            "&Filtry", Grid{{ReloadOn(BtnActive), ReloadOn(BtnStaff)}, {ReloadOn(BtnInactive), ReloadOn(BtnOutside)}}));
        KeepOneChecked(BtnActive, BtnInactive);
        KeepOneChecked(BtnStaff, BtnOutside);
        if (onlyThose)
            AddContractor(*agentId);
        AddSearch({.Fields = {{"Nazwisko", SurnameColumn, SearchMatch::AsciiText},
                              {"Imię", GivenNameColumn, SearchMatch::AsciiText},
                              {"Nazwisko oraz Imię", SurnameColumn, SearchMatch::AsciiText,
                               [this](int row) { return VList->At(row).SurnameFirst(); }},
                              {"Stanowisko", PositionColumn, SearchMatch::AsciiText}},
                   .MissColor = ErrorColor})
            ->SetValue(0);
        SetFirstSize({1100, 520});
    }

private:
    static ListSetup<Person> Setup(TAPersons* self)
    {
        const auto affiliation = [self](const Person& row) { return self->m_affiliations.value(row.Id).join("; "); };
        return {
            .Name = "TAPersons",
            .Caption = "Osoby ...",
            .MinimumSize = {640, 435},
            .Columns = {Col::Code("Nazwisko", &Person::FirstName), Col::Code("Imię", &Person::Name),
                        Col::Code("e-mail", &Person::EMail), Col::Text("Telefon stacjonarny", &Person::Phone1).Tight(),
                        Col::Text("Telefon komórkowy", &Person::Phone2).Tight(), Col::Text("Fax", &Person::Fax).Tight(),
                        Col::Text("Stanowisko", &Person::Position).Tight(),
                        Col::YesNo("Aktywny", &Person::Enabled).Reversed(),
                        Col::Text("Afiliacja", affiliation).Hint("Kontrahent, Pracownik, Użytkownik").Reversed()},
            .List = {.Hint = PersonHint},
            .MarkedColumns = 3,
            .Load = [self] { return self->LoadPersons(); },
            .Actions = {.Edit = [self](TId id) { return self->Edit(id); }, .Delete = DeletePerson},
        };
    }

    void AddContractor(TId agentId)
    {
        LookupOptions options = AgentLookup();
        options.ReadOnly = true;
        options.Open = [this](TId id) {
            EditAgent(id);
            Reload();
        };
        auto* contractor = new TAutoAdjust("EAgent", options);
        contractor->SetValue(agentId);
        AddHeader(Column{Stretch{}, Captioned("Kontrahent", contractor).Width(24)});
    }

    std::vector<Person> LoadPersons()
    {
        m_affiliations = LoadAffiliations();
        const PersonFilter filter{.OwnStaff = BtnStaff->Value(),
                                  .Outside = BtnOutside->Value(),
                                  .Active = BtnActive->Value(),
                                  .Inactive = BtnInactive->Value()};
        std::vector<Person> persons;
        for (const PersonListRow& row : LoadPersonList(filter)) {
            if (row.AgentId != 0)
                m_affiliations[row.Id].prepend("Kontrahent: " + row.AgentName);
            if (!m_onlyThose || row.AgentId == m_agentId)
                persons.push_back(row);
        }
        return persons;
    }

    std::optional<TId> Edit(TId id)
    {
        const std::optional<TId> saved = ExecutePersonEdit(id, m_agentId);
        if (const std::optional<Person> person = saved ? LoadPerson(*saved) : std::nullopt) {
            (person->Enabled ? BtnActive : BtnInactive)->SetValue(true);
            (person->AgentId == 0 ? BtnStaff : BtnOutside)->SetValue(true);
        }
        return saved;
    }

    std::optional<TId> m_agentId;
    bool m_onlyThose;
    QHash<TId, QStringList> m_affiliations;
    TCheckBox* BtnActive = new TCheckBox("BtnActive", "Aktywna", true);
    TCheckBox* BtnInactive = new TCheckBox("BtnInactive", "Nieaktywna");
    TCheckBox* BtnStaff = new TCheckBox("BtnStaff", "Pracownik");
    TCheckBox* BtnOutside = new TCheckBox("BtnOutside", "Obcy");
};

} // namespace

void ShowPersons()
{
    ShowSingle<TAPersons>();
}

void ExecuteAgentPersons(TId agentId)
{
    RunModal<TAPersons>(agentId, true);
}

std::optional<Person> PickPerson(const PickPersonOptions& options)
{
    return PickFrom<TAPersons>(options.Current, options.Accept, options.AgentId);
}

LookupOptions StaffLookup(TId linkedId)
{
    const auto isOffered = [linkedId](const Person& person) {
        return person.AgentId == 0 && (person.Enabled || person.Id == linkedId);
    };
    return {.Load = [linkedId] { return LoadPersonLookup(0, linkedId); },
            .Pick = [isOffered](TId id) { return PickedId(PickPerson({.Current = id, .Accept = isOffered})); },
            .Open = [](TId id) { ExecutePersonEdit(id); }};
}
