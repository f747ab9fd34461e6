// Contact persons of contractors, and the firm's own staff to whom users and employees are linked.
#pragma once

#include "core/result.h"
#include "core/types.h"

#include <optional>
#include <vector>

struct Person {
    TId Id = 0;
    TId AgentId = 0;   // 0 for the firm's own staff.
    QString FirstName; // The surname.
    QString Name;      // The given name.
    QString EMail;
    QString Phone1;
    QString Phone2;
    QString Fax;
    QString Position;
    QString Info;
    bool Enabled = true;

    // The given name and the surname.
    QString FullName() const;
    QString SurnameFirst() const;
};

// A pair with both flags alike does not narrow the list.
struct PersonFilter {
    bool OwnStaff = false;
    bool Outside = false;
    bool Active = false;
    bool Inactive = false;
};

struct PersonListRow : Person {
    QString AgentName;
};

bool PersonExists(TId id);

Result<TId> InsertPerson(const Person& person);

// Renames the linked users and employees as well.
Result<> UpdatePerson(const Person& person);
Result<> DeletePerson(TId id);

std::optional<Person> LoadPerson(TId id);
std::vector<PersonListRow> LoadPersonList(const PersonFilter& filter = {});

// The contractor's active persons and the one already chosen.
LookupList LoadPersonLookup(TId agentId, TId includeId);

// The contractor's active persons by surname.
std::vector<Person> LoadAgentPersons(TId agentId);
