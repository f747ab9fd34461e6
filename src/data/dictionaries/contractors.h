// Customers and suppliers, and the terms that documents take from them.
#pragma once

#include "core/result.h"
#include "core/types.h"
#include "data/dictionaries/currencies.h"

#include <optional>
#include <vector>

struct Agent {
    TId Id = 0;
    bool Supplier = false;
    bool Receiver = false;
    bool Domestic = true;
    bool Retail = false; // Fixed for life.
    bool Conn = false;   // A related unit, for the posting schemes.
    bool Enabled = true;
    QString Code; // Fixed for life. A retail contractor's is generated, and read as `ShownAgentCode` gives it.
    QString Name;
    QString NIP;
    QString Regon;
    QString Adress; // Lines joined by carriage returns; at home they are the postal code, the city and the street.
    QString Email;
    QString PersonName;
    QString Contact;
    QString Info;
    QString Bank;
    QString Account;
    TId Status = 0; // The price list.
    int Days = 0;   // The payment term.
    TPercent Discount = 0;
    TId CountryId = 0; // The Intrastat country of a contractor in the European Union.
    TId VatId = 0;
    TId ValutId = 0; // 0 stands for the base currency.
};

// A pair with both flags alike does not narrow the list.
struct AgentFilter {
    bool Suppliers = false;
    bool Receivers = false;
    bool Domestic = false;
    bool Foreign = false;
    bool Active = false;
    bool Inactive = false;
    std::optional<bool> Retail = {};
};

struct AgentListRow {
    TId Id = 0;
    QString Code;
    QString Name;
    QString Adress;
    QString NIP;
    bool Supplier = false;
    bool Receiver = false;
    bool Domestic = false;
    bool Enabled = false;
    bool Retail = false;
};

struct AgentInvoiceDefaults {
    TId ValutId = 0; // 0 when the contractor has no currency of its own.
    int Days = 0;
    bool NoNip = false; // The tax number is too short to be one.
};

// The buyer block of invoice and receipt printouts.
struct AgentHeader {
    QString Name;
    QString Adress;
    QString NIP;
    bool Domestic = false;
    bool Retail = false;
};

// A stored `agent.Code` for display: the control character that opens a retail code becomes "~".
QString ShownAgentCode(QString storedCode);

bool AgentExists(TId id);

// `tags` are the ids of all its property names.
Result<TId> InsertAgent(const Agent& agent, const TDatabaseIdArray& tags = {});
Result<> UpdateAgent(const Agent& agent, const TDatabaseIdArray& tags);
Result<> DeleteAgent(TId id);
void SetAgentDiscount(TId id, TPercent discount);

std::optional<Agent> LoadAgent(TId id);
std::optional<CodeName> GetAgentCodeName(TId id);
std::optional<AgentHeader> GetAgentInvoiceHeader(TId id);
std::optional<AgentInvoiceDefaults> GetAgentInvoiceDefaults(TId id);

// Nothing also for a contractor that trades in the base currency without naming it.
std::optional<Valut> GetAgentValut(TId id);

// False or 0 for a contractor that does not exist.
bool GetAgentDomestic(TId id);
bool GetAgentRetail(TId id);
bool AgentHasCountry(TId id);
int GetAgentPaymentDays(TId id);
TId GetAgentPriceList(TId id);
TPercent GetAgentDiscount(TId id);
TId GetAgentVatId(TId id);

std::optional<TId> GetOtherVatId(TId agentId, TId vocabularyId);
std::optional<TPercent> GetIndexAgentDiscount(TId agentId, TId vocabularyId);
TId GetIndexCatalogueVatId(TId vocabularyId);

// The rate agreed for the item, else the contractor's rate, else the item's, else 0.
TId ResolveVatId(TId agentId, TId vocabularyId);

// The discount agreed for the item, else the contractor's general one.
TPercent ResolveDiscount(TId agentId, TId vocabularyId);

// Both list retail contractors last and are ordered by code.
std::vector<AgentListRow> LoadAgentList(const AgentFilter& filter = {});
LookupList LoadAgentLookup(const AgentFilter& filter = {});
