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

// A document has at most one reason of each sort; 0 is none. The caller of a setter holds the link table's lock.
TId GetDocumentDefect(TId documentId);
void SetDocumentDefect(TId documentId, TId defectId);
TId GetDocumentWaste(TId documentId);
void SetDocumentWaste(TId documentId, TId wasteId);
