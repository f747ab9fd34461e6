// The list of persons: of all, of one contractor, or as their picker; and the look-up edit of the firm's own staff.
#pragma once

#include "data/dictionaries/persons.h"
#include "ui/edits/lookup_edit.h"
#include "ui/lists/row_field.h"

struct PickPersonOptions {
    TId Current = 0;
    TId AgentId = 0; // To whom a person added in the picker belongs; 0 is the firm itself.
    RowFilter<Person> Accept = {};
};

void ShowPersons();
void ExecuteAgentPersons(TId agentId);
std::optional<Person> PickPerson(const PickPersonOptions& options = {});

// Lists and accepts the firm's active persons, and the one to whom the record is linked already.
LookupOptions StaffLookup(TId linkedId);
