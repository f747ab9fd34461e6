// Employees: sellers, production workers with their PINs and operations, and other staff.
#pragma once

#include "core/definitions/enum_set.h"
#include "core/result.h"
#include "core/types.h"
#include "data/dictionaries/code_name.h"
#include "data/dictionaries/work_load.h"

#include <optional>
#include <vector>

// The values of `Sales` and `Other` are the characters that stand for them in `employer.PIN`.
enum class TEmployerKind { Production = 0, Sales = 1, Other = 2 };
using TEmployerKinds = EnumSet<TEmployerKind>;

struct Employer {
    TId Id = 0;
    TId PersonId = 0;
    QString Code;      // Fixed for life.
    QString FirstName; // The surname.
    QString Name;      // The given name.
    QString PIN;       // Also holds the kind: see `EmployerPinFor`.
    QString Postal;
    QString City;
    QString Street;
    QString Contact;
    TMoney StakeL = 0; // The hourly rate used for costing.
    TMoney StakeM = 0;
    TMoney StakeH = 0;

    TEmployerKind Kind() const;
};

struct EmployerName {
    QString Name;      // The given name.
    QString FirstName; // The surname.
};

// What to store in `Employer::PIN`; only a production worker has a PIN of his own.
QString EmployerPinFor(TEmployerKind kind, const QString& workerPin = {});

bool EmployerExists(TId id);

Result<TId> InsertEmployer(const Employer& employer);
Result<> UpdateEmployer(const Employer& employer);
Result<> DeleteEmployer(TId id);

std::optional<Employer> GetEmployer(TId id);
std::optional<EmployerName> GetEmployerName(TId id);

// The name is the surname followed by the given name.
std::optional<CodeName> GetEmployerCodeName(TId id);
QString GetEmployerPin(TId id);
TMoney GetEmployerRate(TId id);

// An empty PIN never matches.
bool CheckEmployerPin(TId id, const QString& pin);

bool EmployerHasOperation(TId employerId, TId vocabularyId);
TDatabaseIdArray LoadEmployerOperations(TId employerId);

// No kind at all lists everybody.
std::vector<Employer> LoadEmployerList(TEmployerKinds kinds = {});
LookupList LoadEmployerLookup(TEmployerKinds kinds = {});
LookupList LoadWorkerLookup();
LookupList LoadSellerLookup();

// Every production worker with the time planned for him and not yet executed.
TChargeNodeList LoadEmployerPlannedLoad();

// Every production worker with the time executed on the documents of a day.
TChargeNodeList LoadEmployerDayLoad(TDay date);
