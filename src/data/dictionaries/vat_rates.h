// VAT rates, and the per-rate sums of printouts.
#pragma once

#include "core/result.h"
#include "core/types.h"

#include <optional>
#include <vector>

struct Vat {
    TId Id = 0;
    QString Code;
    TPercent Percent = 0; // Fixed for life: registered invoices are computed from it.
    QString FisCode;      // The rate's letter in the fiscal printer.
    bool Enabled = true;
};

struct TVatData {
    TId Id = 0;
    QString Code;
    TPercent Percent = 0;
    TMoney Net = 0;
    TMoney Vat = 0;
    TMoney Gross = 0;
};
using TVatList = std::vector<TVatData>;

// "23%" or "8,5%".
QString VatPercentText(TPercent percent);

bool VatExists(TId id);
// Refuses a rate that another workstation deleted; 0, no rate, passes. Under a lock it needs "vat".
Result<> CheckVatExists(TId id);

// Without a lock or a check, for building a database.
TId InsertVatRow(const Vat& vat);

Result<TId> InsertVat(const Vat& vat);
Result<> UpdateVat(const Vat& vat);
Result<> DeleteVat(TId id);

std::optional<Vat> GetVat(TId id);
TPercent GetVatPercent(TId id);
QString GetVatCode(TId id);

// The highest enabled rate.
std::optional<Vat> GetDefaultVat();
TId GetDefaultVatId();

// The item's catalogue rate. An item without one gets the default rate's code and percentage with `Id` 0.
Vat GetIndexVat(TId vocabularyId);

// Every rate, the highest first, with sums of 0.
TVatList LoadVatList();
std::vector<Vat> LoadVatRows();
LookupList LoadVatLookup(bool enabledOnly);

// The enabled rates and the one already chosen.
LookupList LoadVatLookupWith(TId includeId);
