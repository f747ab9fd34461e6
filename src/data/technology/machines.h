// Machines, the operations they can perform, and their load.
#pragma once

#include "core/result.h"
#include "data/dictionaries/code_name.h"
#include "data/dictionaries/work_load.h"

#include <optional>

struct Machine {
    TId Id = 0;
    QString Code; // fixed for life
    QString Name;
    QString Manufacturer;
    QString SerialNumber;
    QString InventoryNumber;
    QString UDTNumber; // in the register of technical inspection
    QString Info;
    int Year = 0;
    TDay BuyDate = 0;
    TDay UDTDate = 0;
    TMoney Price = 0;
    TMoney StakeL = 0; // three hourly rates; operations are costed at the first
    TMoney StakeM = 0;
    TMoney StakeH = 0;
    bool Enabled = true;

    bool operator==(const Machine&) const = default;
};

struct EngineOperation {
    TId EngineId = 0;
    TId VocabularyId = 0;
};

bool EngineExists(TId id);

Result<TId> InsertEngine(const Machine& machine);
Result<> UpdateEngine(const Machine& machine);
// Work records that name the machine do not prevent it.
Result<> DeleteEngine(TId id);

std::optional<Machine> GetEngine(TId id);
std::optional<CodeName> GetEngineCodeName(TId id);
// The first hourly rate; 0 for a missing machine.
TMoney GetEngineRate(TId id);

std::vector<Machine> LoadEngineList();
LookupList LoadEngineLookup(bool enabledOnly);

bool EngineHasOperation(EngineOperation link);
// 0 when the operation has none.
TId GetDefaultEngine(TId vocabularyId);

// Every machine, with the time of the work planned for it and not done yet.
TChargeNodeList LoadEnginePlannedLoad();
// Every machine, with the time it worked according to the documents of that date.
TChargeNodeList LoadEngineDayLoad(TDay date);
