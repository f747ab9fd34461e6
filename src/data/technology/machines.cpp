#include "data/technology/machines.h"

#include "data/dictionaries/dictionary.h"
#include "data/production/labour_lines.h"
#include "data/technology/card_lines.h"

namespace {

const Dictionary<Machine> Machines(
    {
        .Table = "engine",
        .CodeTaken = "Taka jednostka już istnieje",
        .Gone = "Jednostka została skasowana",
        .Owned = {{"engineoperation", "EngineId"}},
    },
    {
        {"Code", &Machine::Code, ColumnRole::Key},
        {"Name", &Machine::Name},
        {"Manufacturer", &Machine::Manufacturer},
        {"SerialNumber", &Machine::SerialNumber},
        {"InventoryNumber", &Machine::InventoryNumber},
        {"UDTNumber", &Machine::UDTNumber},
        {"Info", &Machine::Info},
        {"Year", &Machine::Year},
        {"BuyDate", &Machine::BuyDate},
        {"UDTDate", &Machine::UDTDate},
        {"Price", &Machine::Price},
        {"StakeL", &Machine::StakeL},
        {"StakeM", &Machine::StakeM},
        {"StakeH", &Machine::StakeH},
        {"Enabled", &Machine::Enabled},
    });

// `work` is the "from" and "where" of operations under the alias P.
TChargeNodeList MachineLoads(const Sql& seconds, const Sql& work)
{
    return SelectAll<TChargeNodeItem>(
        "select E.Id,E.Code,E.Name,L.Seconds from engine E left join "
        "(select P.EngineId,sum(%s) Seconds %s and (P.Pmr & %d)<>0 group by P.EngineId) L "
        "on L.EngineId=E.Id order by E.Id",
        seconds, work, TPmr::Machine);
}

} // namespace

bool EngineExists(TId id)
{
    return Machines.Exists(id);
}

Result<TId> InsertEngine(const Machine& machine)
{
    return Machines.Insert(machine);
}

Result<> UpdateEngine(const Machine& machine)
{
    return Machines.Update(machine);
}

Result<> DeleteEngine(TId id)
{
    return Machines.Delete(id);
}

std::optional<Machine> GetEngine(TId id)
{
    return Machines.Get(id);
}

std::optional<CodeName> GetEngineCodeName(TId id)
{
    return Machines.GetCodeName(id);
}

TMoney GetEngineRate(TId id)
{
    return SelectValue("select StakeL from engine where Id=%d", id);
}

std::vector<Machine> LoadEngineList()
{
    return Machines.List();
}

LookupList LoadEngineLookup(bool enabledOnly)
{
    return Machines.Lookup(SqlIf(enabledOnly, Sql("Enabled=1")));
}

bool EngineHasOperation(EngineOperation link)
{
    return link.EngineId > 0 && link.VocabularyId > 0 &&
           Exists("select 1 from engineoperation where EngineId=%d and VocabularyId=%d", link.EngineId,
                  link.VocabularyId);
}

TId GetDefaultEngine(TId vocabularyId)
{
    return SelectValue(
        "select EngineId from engineoperation where VocabularyId=%d and DefaultEngine=1 order by EngineId",
        vocabularyId);
}

TChargeNodeList LoadEnginePlannedLoad()
{
    return MachineLoads(
        Sql("floor(0.5+0.001*U.Time*F.DisposedCount)"),
        Sql("from flow F join operationflow P on P.FlowId=F.Id join vocabulary4 D on D.Id=F.VocabularyId "
            "join unit U on U.Id=D.UnitId where %s and U.Time>0",
            OpenPlannedLines()));
}

TChargeNodeList LoadEngineDayLoad(TDay date)
{
    return MachineLoads(Sql("P.Time"),
                        Sql("from document Q join flow F on F.DocumentId=Q.Id join operationout P on P.FlowId=F.Id "
                            "where Q.DocDate=%d and F.DisposedCount>0",
                            date));
}
