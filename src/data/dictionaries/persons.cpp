#include "data/dictionaries/persons.h"

#include "data/dictionaries/dictionary.h"

namespace {

const Dictionary<Person> Persons({.Table = "person", .Gone = "Osoba została skasowana"},
                                 {
                                     {"AgentId", &Person::AgentId},
                                     {"FirstName", &Person::FirstName},
                                     {"Name", &Person::Name},
                                     {"EMail", &Person::EMail},
                                     {"Phone1", &Person::Phone1},
                                     {"Phone2", &Person::Phone2},
                                     {"Fax", &Person::Fax},
                                     {"Position", &Person::Position},
                                     {"Info", &Person::Info},
                                     {"Enabled", &Person::Enabled},
                                 });

} // namespace

QString Person::FullName() const
{
    return (Name + ' ' + FirstName).trimmed();
}

QString Person::SurnameFirst() const
{
    return (FirstName + ' ' + Name).trimmed();
}

bool PersonExists(TId id)
{
    return Persons.Exists(id);
}

Result<TId> InsertPerson(const Person& person)
{
    return Persons.Insert(person);
}

Result<> UpdatePerson(const Person& person)
{
    return LockedWrite("person write, user write, employer write", [&]() -> Result<> {
        OrThrow(Persons.Update(person));
        // A person's name may be longer than its copies can be.
        Execute("update user set PersonName=left('%s',255) where PersonId=%d", person.FullName(), person.Id);
        Execute("update employer set FirstName=left('%s',48),Name=left('%s',32) where PersonId=%d", person.FirstName,
                person.Name, person.Id);
        return {};
    });
}

Result<> DeletePerson(TId id)
{
    return Persons.Delete(id);
}

std::optional<Person> LoadPerson(TId id)
{
    return Persons.Get(id);
}

std::vector<PersonListRow> LoadPersonList(const PersonFilter& filter)
{
    return SelectAll<PersonListRow>(
        "select P.Id,P.AgentId,P.FirstName,P.Name,P.EMail,P.Phone1,P.Phone2,P.Fax,P.Position,P.Info,P.Enabled,G.Name"
        " from person P left join agent G on G.Id=P.AgentId%s order by P.Id",
        Where({
            EitherOr(filter.OwnStaff, Sql("P.AgentId=0"), filter.Outside, Sql("P.AgentId>0")),
            EitherOr(filter.Active, Sql("P.Enabled=1"), filter.Inactive, Sql("P.Enabled=0")),
        }));
}

LookupList LoadPersonLookup(TId agentId, TId includeId)
{
    LookupList lookup;
    for (const Person& person :
         Persons.List(Sql("AgentId=%d and (Enabled=1 or Id=%d)", agentId, includeId), "Name,FirstName"))
        lookup.push_back({person.Id, person.FullName(), person.Info});
    return lookup;
}

std::vector<Person> LoadAgentPersons(TId agentId)
{
    return Persons.List(Sql("AgentId=%d and Enabled=1", agentId), "FirstName,Name");
}
