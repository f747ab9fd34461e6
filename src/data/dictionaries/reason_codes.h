// Why pieces were rejected, material wasted, an operation added or work stopped.
#pragma once

#include "data/dictionaries/dictionary.h"

// A code of any of the four dictionaries. `Code` and `Flag` are fixed for life.
struct ReasonCode {
    TId Id = 0;
    QString Code;
    QString Name;
    bool Flag = false;   // A repairable defect, or technological waste. The other two have no flag.
    bool Enabled = true; // Break codes are always enabled.
};

extern const Dictionary<ReasonCode> DefectDictionary;
extern const Dictionary<ReasonCode> WasteDictionary;
extern const Dictionary<ReasonCode> OprRepeatDictionary;
extern const Dictionary<ReasonCode> BreakCodeDictionary; // has no Enabled column

// The codes by symbol, for a look-up edit.
LookupList LoadReasonLookup(const Dictionary<ReasonCode>& reasons, bool enabledOnly);

// The names by which the windows reach the four dictionaries.
// clang-format off
inline constexpr auto InsertDefect = [](const ReasonCode& code) { return DefectDictionary.Insert(code); };
inline constexpr auto UpdateDefect = [](const ReasonCode& code) { return DefectDictionary.Update(code); };
inline constexpr auto DeleteDefect = [](TId id) { return DefectDictionary.Delete(id); };
inline constexpr auto GetDefect = [](TId id) { return DefectDictionary.Get(id); };
inline constexpr auto LoadDefectList = [] { return DefectDictionary.List(); };
inline constexpr auto LoadDefectLookup = [](bool enabledOnly) { return LoadReasonLookup(DefectDictionary, enabledOnly); };

inline constexpr auto InsertWaste = [](const ReasonCode& code) { return WasteDictionary.Insert(code); };
inline constexpr auto UpdateWaste = [](const ReasonCode& code) { return WasteDictionary.Update(code); };
inline constexpr auto DeleteWaste = [](TId id) { return WasteDictionary.Delete(id); };
inline constexpr auto GetWaste = [](TId id) { return WasteDictionary.Get(id); };
inline constexpr auto LoadWasteList = [] { return WasteDictionary.List(); };
inline constexpr auto LoadWasteLookup = [](bool enabledOnly) { return LoadReasonLookup(WasteDictionary, enabledOnly); };

inline constexpr auto InsertOprRepeat = [](const ReasonCode& code) { return OprRepeatDictionary.Insert(code); };
inline constexpr auto UpdateOprRepeat = [](const ReasonCode& code) { return OprRepeatDictionary.Update(code); };
inline constexpr auto DeleteOprRepeat = [](TId id) { return OprRepeatDictionary.Delete(id); };
inline constexpr auto GetOprRepeat = [](TId id) { return OprRepeatDictionary.Get(id); };
inline constexpr auto LoadOprRepeatList = [] { return OprRepeatDictionary.List(); };
inline constexpr auto LoadOprRepeatLookup = [](bool enabledOnly) { return LoadReasonLookup(OprRepeatDictionary, enabledOnly); };

inline constexpr auto InsertBreakCode = [](const ReasonCode& code) { return BreakCodeDictionary.Insert(code); };
inline constexpr auto UpdateBreakCode = [](const ReasonCode& code) { return BreakCodeDictionary.Update(code); };
inline constexpr auto DeleteBreakCode = [](TId id) { return BreakCodeDictionary.Delete(id); };
inline constexpr auto GetBreakCode = [](TId id) { return BreakCodeDictionary.Get(id); };
inline constexpr auto LoadBreakCodeList = [] { return BreakCodeDictionary.List(); };
// clang-format on

// A document has at most one reason of each sort; 0 is none. The caller of a setter holds the link table's lock.
TId GetDocumentDefect(TId documentId);
void SetDocumentDefect(TId documentId, TId defectId);
TId GetDocumentWaste(TId documentId);
void SetDocumentWaste(TId documentId, TId wasteId);
