// What the analysis of executed labour reads: the actual and the norm time and value of executed operations, summed
// per operation and per the employees, machines, orders and documents that are not hidden.
#pragma once

#include "core/types.h"

#include <vector>

struct LabourToolFilter {
    TDay From = 0;
    TDay To = 0; // today when 0
    TId EmployerId = 0;
    TId EngineId = 0;
    TId CommisionId = 0;
    bool PerUnit = true; // operations counted per unit
    bool SetUp = true;   // set-up operations
    // The time of the employee himself, and his share of the norm, where he shared a machine's work on a shift.
    bool EmployerTime = true;
    bool HideEmployers = false;
    bool HideEngines = false;
    bool HideOrders = false;
    bool HideDocuments = false;
};

struct TEmployerToolRecord {
    TId EmployerId = 0;
    TId EngineId = 0;
    TId VocabularyId = 0;
    TId DocumentId = 0;
    TId CommisionId = 0;
    TSeconds Time = 0; // actual
    TMoney Value = 0;  // actual
    TSeconds NormTime = 0;
    TMoney NormValue = 0;
    TQuantity Count = 0;
    QString EmployerName;
    QString EngineName;
    QString OrderText;
    QString DocumentText;
    QString UnitCode;
    QString Code;
    QString Name;
    bool NoMul = false;
    bool NotTimed = false; // the unit is no time

    // "TJ", "OPJ", "TPZ" or "OPZ".
    QString Kind() const;
    // Norm time over actual time in percent, for a time unit with an actual time.
    std::optional<qint64> Efficiency() const;
};

std::vector<TEmployerToolRecord> LoadLabourTool(const LabourToolFilter& filter);
