// Why pieces were rejected, material wasted, an operation added or work stopped.
#pragma once

#include "core/result.h"
#include "core/types.h"

#include <optional>
#include <vector>

// A code of any of the four dictionaries. `Code` and `Flag` are fixed for life.
struct ReasonCode {
    TId Id = 0;
    QString Code;
    QString Name;
    bool Flag = false;   // A repairable defect, or technological waste. The other two have no flag.
    bool Enabled = true; // Break codes are always enabled.
};

bool DefectExists(TId id);
Result<TId> InsertDefect(const ReasonCode& defect);
Result<> UpdateDefect(const ReasonCode& defect);
Result<> DeleteDefect(TId id);
std::optional<ReasonCode> GetDefect(TId id);
std::vector<ReasonCode> LoadDefectList();
LookupList LoadDefectLookup(bool enabledOnly);

bool WasteExists(TId id);
Result<TId> InsertWaste(const ReasonCode& waste);
Result<> UpdateWaste(const ReasonCode& waste);
Result<> DeleteWaste(TId id);
std::optional<ReasonCode> GetWaste(TId id);
std::vector<ReasonCode> LoadWasteList();
LookupList LoadWasteLookup(bool enabledOnly);

bool OprRepeatExists(TId id);
Result<TId> InsertOprRepeat(const ReasonCode& reason);
Result<> UpdateOprRepeat(const ReasonCode& reason);
Result<> DeleteOprRepeat(TId id);
std::optional<ReasonCode> GetOprRepeat(TId id);
std::vector<ReasonCode> LoadOprRepeatList();
LookupList LoadOprRepeatLookup(bool enabledOnly);

bool BreakCodeExists(TId id);
Result<TId> InsertBreakCode(const ReasonCode& reason);
Result<> UpdateBreakCode(const ReasonCode& reason);
Result<> DeleteBreakCode(TId id);
std::optional<ReasonCode> GetBreakCode(TId id);
std::vector<ReasonCode> LoadBreakCodeList();

// A document has at most one reason of each sort; 0 is none. The caller of a setter holds the link table's lock.
TId GetDocumentDefect(TId documentId);
void SetDocumentDefect(TId documentId, TId defectId);
TId GetDocumentWaste(TId documentId);
void SetDocumentWaste(TId documentId, TId wasteId);
