#include "data/dictionaries/contractors.h"

#include "data/dictionaries/dictionary.h"
#include "data/dictionaries/properties.h"

namespace {

const Dictionary<Agent> Agents(
    {
        .Table = "agent",
        .CodeTaken = "Taki symboł kontrahenta już istnieje",
        .Gone = "Kontrahent został skasowany",
        .InUse = "Kontrahent użyty w dokumentach",
        .UsedBy = {{"documentagent", "AgentId"},
                   {"bookcontent", "AgentId"},
                   {"invoice", "AgentId"},
                   {"invoice", "PayAgentId"},
                   {"ueinvoice", "AgentId"},
                   {"exinvoice", "AgentId"},
                   {"payment", "AgentId"},
                   {"ordercard", "AgentId"},
                   {"ordercard", "PayAgentId"},
                   {"ordercontent", "AgentId"},
                   {"exordercard", "AgentId"},
                   {"exordercontent", "AgentId"},
                   {"imordercard", "AgentId"},
                   {"emordercard", "AgentId"},
                   {"emordercard", "PayAgentId"},
                   {"commision", "AgentId"}},
        .Owned = {{"othervat", "AgentId"},
                  {"sign", "AgentId"},
                  {"agprice", "AgentId"},
                  {"discount", "AgentId"},
                  {"exprice", "AgentId"},
                  {"tagconnect", "ObjectId", Sql("Kind=%d", TTagKind::Agent)}},
    },
    {
        {"S", &Agent::Supplier},
        {"R", &Agent::Receiver},
        {"L", &Agent::Domestic},
        {"H", &Agent::Retail, ColumnRole::Fixed},
        {"Conn", &Agent::Conn},
        {"Enabled", &Agent::Enabled},
        {"Code", &Agent::Code, ColumnRole::Key},
        {"Name", &Agent::Name},
        {"NIP", &Agent::NIP},
        {"Regon", &Agent::Regon},
        {"Adress", &Agent::Adress},
        {"Email", &Agent::Email},
        {"PersonName", &Agent::PersonName},
        {"Contact", &Agent::Contact},
        {"Info", &Agent::Info},
        {"Bank", &Agent::Bank},
        {"Account", &Agent::Account},
        {"Status", &Agent::Status},
        {"Days", &Agent::Days},
        {"Discount", &Agent::Discount},
        {"CountryId", &Agent::CountryId},
        {"VatId", &Agent::VatId},
        {"ValutId", &Agent::ValutId},
    });

// Opens a generated code. Nobody can type it, so such a code never meets a chosen one.
constexpr QChar RetailMark(1);
constexpr int NipLength = 10;

const Sql AgentLocks("agent write, tagnames write, tagconnect write");

Sql FilteredAndOrdered(const AgentFilter& filter)
{
    return Where({
               EitherOr(filter.Suppliers, Sql("S=1"), filter.Receivers, Sql("R=1")),
               EitherOr(filter.Domestic, Sql("L=1"), filter.Foreign, Sql("L=0")),
               EitherOr(filter.Active, Sql("Enabled=1"), filter.Inactive, Sql("Enabled=0")),
               SqlIf(filter.Retail.has_value(), Sql("H=%d", filter.Retail.value_or(false))),
           }) +
           Sql(" order by H,Code");
}

template <class Record>
std::optional<Record> WithShownCode(std::optional<Record> record)
{
    if (record)
        record->Code = ShownAgentCode(record->Code);
    return record;
}

} // namespace

QString ShownAgentCode(QString storedCode)
{
    return storedCode.replace(RetailMark, '~');
}

bool AgentExists(TId id)
{
    return Agents.Exists(id);
}

Result<TId> InsertAgent(const Agent& agent, const TDatabaseIdArray& tags)
{
    return LockedWrite(AgentLocks, [&]() -> Result<TId> {
        const TId id = OrThrow(Agents.Insert(agent));
        if (agent.Retail)
            Execute("update agent set Code='%s%.11d' where Id=%1:d", QString(RetailMark), id);
        StoreObjectTags(id, TTagKind::Agent, tags);
        return id;
    });
}

Result<> UpdateAgent(const Agent& agent, const TDatabaseIdArray& tags)
{
    return LockedWrite(AgentLocks, [&]() -> Result<> {
        OrThrow(Agents.Update(agent));
        StoreObjectTags(agent.Id, TTagKind::Agent, tags);
        return {};
    });
}

Result<> DeleteAgent(TId id)
{
    return Agents.Delete(id);
}

void SetAgentDiscount(TId id, TPercent discount)
{
    Execute("update agent set Discount=%d where Id=%d", discount, id);
}

std::optional<Agent> LoadAgent(TId id)
{
    return WithShownCode(Agents.Get(id));
}

std::optional<CodeName> GetAgentCodeName(TId id)
{
    return WithShownCode(Agents.GetCodeName(id));
}

std::optional<AgentHeader> GetAgentInvoiceHeader(TId id)
{
    return SelectOne<AgentHeader>("select Name,Adress,NIP,L,H from agent where Id=%d", id);
}

std::optional<AgentInvoiceDefaults> GetAgentInvoiceDefaults(TId id)
{
    return SelectOne<AgentInvoiceDefaults>(
        "select V.Id,A.Days,char_length(A.NIP)<%d from agent A left join valut V on V.Id=A.ValutId where A.Id=%d",
        NipLength, id);
}

std::optional<Valut> GetAgentValut(TId id)
{
    return GetValut(SelectValue("select ValutId from agent where Id=%d", id));
}

bool GetAgentDomestic(TId id)
{
    return SelectValue<bool>("select L from agent where Id=%d", id);
}

bool GetAgentRetail(TId id)
{
    return SelectValue<bool>("select H from agent where Id=%d", id);
}

bool AgentHasCountry(TId id)
{
    return Exists("select Id from agent where Id=%d and CountryId<>0", id);
}

int GetAgentPaymentDays(TId id)
{
    return SelectValue<int>("select Days from agent where Id=%d", id);
}

TId GetAgentPriceList(TId id)
{
    return SelectValue("select Status from agent where Id=%d", id);
}

TPercent GetAgentDiscount(TId id)
{
    return SelectValue("select Discount from agent where Id=%d", id);
}

TId GetAgentVatId(TId id)
{
    return SelectValue("select VatId from agent where Id=%d", id);
}

std::optional<TId> GetOtherVatId(TId agentId, TId vocabularyId)
{
    return SelectOne<TId>("select VatId from othervat where AgentId=%d and VocabularyId=%d", agentId, vocabularyId);
}

std::optional<TPercent> GetIndexAgentDiscount(TId agentId, TId vocabularyId)
{
    return SelectOne<TPercent>("select Discount from discount where AgentId=%d and VocabularyId=%d", agentId,
                               vocabularyId);
}

TId GetIndexCatalogueVatId(TId vocabularyId)
{
    return SelectValue("select VatId from catalogue where VocabularyId=%d", vocabularyId);
}

TId ResolveVatId(TId agentId, TId vocabularyId)
{
    if (const std::optional<TId> agreed = GetOtherVatId(agentId, vocabularyId))
        return *agreed;
    const TId general = GetAgentVatId(agentId);
    return general > 0 ? general : GetIndexCatalogueVatId(vocabularyId);
}

TPercent ResolveDiscount(TId agentId, TId vocabularyId)
{
    const std::optional<TPercent> agreed = GetIndexAgentDiscount(agentId, vocabularyId);
    return agreed ? *agreed : GetAgentDiscount(agentId);
}

std::vector<AgentListRow> LoadAgentList(const AgentFilter& filter)
{
    std::vector<AgentListRow> rows = SelectAll<AgentListRow>(
        "select Id,Code,Name,Adress,NIP,S,R,L,Enabled,H from agent%s", FilteredAndOrdered(filter));
    for (AgentListRow& row : rows)
        row.Code = ShownAgentCode(row.Code);
    return rows;
}

LookupList LoadAgentLookup(const AgentFilter& filter)
{
    LookupList lookup = SelectAll<LookupItem>("select Id,Code,Name from agent%s", FilteredAndOrdered(filter));
    for (LookupItem& item : lookup)
        item.Short = ShownAgentCode(item.Short);
    return lookup;
}
