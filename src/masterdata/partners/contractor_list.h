// The register of contractors, which is also their picker, and their look-up edit.
#pragma once

#include "data/dictionaries/contractors.h"
#include "ui/edits/lookup_edit.h"
#include "ui/lists/row_field.h"

// The three flags preset the filter boxes; only Accept limits what can be chosen.
struct PickAgentOptions {
    TId Current = 0;
    bool Suppliers = true;
    bool Receivers = true;
    bool Retail = false;
    RowFilter<AgentListRow> Accept = {};
};

void ShowAgents();
std::optional<AgentListRow> PickAgent(const PickAgentOptions& options = {});

enum class AgentRole { Any, Supplier, Receiver };
enum class AgentOrigin { Any, Domestic, Foreign };

// Of an Agent or an AgentListRow.
bool PlaysRole(const auto& agent, AgentRole role)
{
    return role == AgentRole::Any || (role == AgentRole::Supplier ? agent.Supplier : agent.Receiver);
}

// Role and origin limit both the edit's list and what its picker accepts.
struct AgentLookupOptions {
    AgentRole Role = AgentRole::Any;
    AgentOrigin Origin = AgentOrigin::Any;
    bool ActiveOnly = true; // The picker refuses an inactive contractor.
    bool Retail = false;    // The picker starts on the retail contractors.
    bool TakesOwn = false;  // The picker also takes the contractor that the edit holds, whatever it is now.
    // The filter boxes that the picker starts with, where they differ from the role.
    std::optional<AgentRole> PickerStartsOn = {};
    QString Hint = {};
};

// For `new TAutoAdjust("EAgent", AgentLookup({.Role = AgentRole::Supplier}))`. A read-only edit opens the card.
LookupOptions AgentLookup(const AgentLookupOptions& options = {});
