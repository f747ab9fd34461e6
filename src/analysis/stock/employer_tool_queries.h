// What the views of tools held by employees read: the RWN issues and ZWN returns of tools to employees, summed into
// what each holds on a day, or one by one.
#pragma once

#include "core/types.h"

#include <vector>

struct HeldToolRecord {
    TId EmployerId = 0;
    QString EmployerName;
    TId VocabularyId = 0;
    QString Code;
    QString Name;
    QString UnitCode;
    TQuantity Count = 0;
    TMoney Value = 0;
};

// What each employee, or the one given, holds on the day, by employee and tool; nothing fully returned.
std::vector<HeldToolRecord> LoadHeldTools(TId employerId, TDay day);

struct ToolHistoryFilter {
    TDay From = 0;
    TDay To = 0;
    TId EmployerId = 0;
    TId VocabularyId = 0;
};

struct ToolHistoryRecord {
    TId DocumentId = 0;
    TId EmployerId = 0;
    TId VocabularyId = 0;
    TId StockId = 0;
    TDay RegDate = 0;
    TQuantity Count = 0;
    TMoney Value = 0;
    QString EmployerName;
    QString DocumentText;
    QString Code;
    QString Name;
    QString UnitCode;
    bool Returned = false;
    bool Correction = false;
};

// The issues and returns registered in the period, of the employee or the tool or both.
std::vector<ToolHistoryRecord> LoadToolHistory(const ToolHistoryFilter& filter);
