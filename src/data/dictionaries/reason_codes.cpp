#include "data/dictionaries/reason_codes.h"

#include "data/dictionaries/dictionary.h"
#include "data/documents/document_links.h"

namespace {

const DictionaryColumn<ReasonCode> CodeColumn("Code", &ReasonCode::Code, ColumnRole::Key);
const DictionaryColumn<ReasonCode> NameColumn("Name", &ReasonCode::Name);
const DictionaryColumn<ReasonCode> FlagColumn("Flag", &ReasonCode::Flag, ColumnRole::Fixed);
const DictionaryColumn<ReasonCode> EnabledColumn("Enabled", &ReasonCode::Enabled);

const Dictionary<ReasonCode> Defects(
    {
        .Table = "defect",
        .CodeTaken = "Taki symbol defektu już istnieje",
        .Gone = "Symbol został skasowany",
        .InUse = "Kod jest użyty",
        .UsedBy = {{"operationout", "DefectId"}, {"documentdefect", "DefectId"}},
    },
    {CodeColumn, NameColumn, FlagColumn, EnabledColumn});

const Dictionary<ReasonCode> Wastes(
    {
        .Table = "waste",
        .CodeTaken = "Taki symbol konta już istnieje",
        .Gone = "Kod został skasowany",
        .InUse = "Kod jest użyty",
        .UsedBy = {{"documentwaste", "WasteId"}},
    },
    {CodeColumn, NameColumn, FlagColumn, EnabledColumn});

const Dictionary<ReasonCode> OprRepeats(
    {
        .Table = "oprrepeat",
        .CodeTaken = "Taki symbol konta już istnieje",
        .Gone = "Kod został skasowany",
        .InUse = "Kod jest użyty",
        .UsedBy = {{"operationflow", "OprRepeatId"}, {"operationout", "OprRepeatId"}},
    },
    {CodeColumn, NameColumn, EnabledColumn});

const Dictionary<ReasonCode> BreakCodes(
    {
        .Table = "breakcode",
        .CodeTaken = "Takie kod już istnieje",
        .Gone = "Kod został skasowany",
        .InUse = "Ten kod jest użyty",
        .UsedBy = {{"operationout", "BreakId"}},
    },
    {CodeColumn, NameColumn});

LookupList ReasonLookup(const DictionaryTable& reasons, bool enabledOnly)
{
    return reasons.Lookup(SqlIf(enabledOnly, Sql("Enabled<>0")));
}

} // namespace

bool DefectExists(TId id)
{
    return Defects.Exists(id);
}

Result<TId> InsertDefect(const ReasonCode& defect)
{
    return Defects.Insert(defect);
}

Result<> UpdateDefect(const ReasonCode& defect)
{
    return Defects.Update(defect);
}

Result<> DeleteDefect(TId id)
{
    return Defects.Delete(id);
}

std::optional<ReasonCode> GetDefect(TId id)
{
    return Defects.Get(id);
}

std::vector<ReasonCode> LoadDefectList()
{
    return Defects.List();
}

LookupList LoadDefectLookup(bool enabledOnly)
{
    return ReasonLookup(Defects, enabledOnly);
}

bool WasteExists(TId id)
{
    return Wastes.Exists(id);
}

Result<TId> InsertWaste(const ReasonCode& waste)
{
    return Wastes.Insert(waste);
}

Result<> UpdateWaste(const ReasonCode& waste)
{
    return Wastes.Update(waste);
}

Result<> DeleteWaste(TId id)
{
    return Wastes.Delete(id);
}

std::optional<ReasonCode> GetWaste(TId id)
{
    return Wastes.Get(id);
}

std::vector<ReasonCode> LoadWasteList()
{
    return Wastes.List();
}

LookupList LoadWasteLookup(bool enabledOnly)
{
    return ReasonLookup(Wastes, enabledOnly);
}

bool OprRepeatExists(TId id)
{
    return OprRepeats.Exists(id);
}

Result<TId> InsertOprRepeat(const ReasonCode& reason)
{
    return OprRepeats.Insert(reason);
}

Result<> UpdateOprRepeat(const ReasonCode& reason)
{
    return OprRepeats.Update(reason);
}

Result<> DeleteOprRepeat(TId id)
{
    return OprRepeats.Delete(id);
}

std::optional<ReasonCode> GetOprRepeat(TId id)
{
    return OprRepeats.Get(id);
}

std::vector<ReasonCode> LoadOprRepeatList()
{
    return OprRepeats.List();
}

LookupList LoadOprRepeatLookup(bool enabledOnly)
{
    return ReasonLookup(OprRepeats, enabledOnly);
}

bool BreakCodeExists(TId id)
{
    return BreakCodes.Exists(id);
}

Result<TId> InsertBreakCode(const ReasonCode& reason)
{
    return BreakCodes.Insert(reason);
}

Result<> UpdateBreakCode(const ReasonCode& reason)
{
    return BreakCodes.Update(reason);
}

Result<> DeleteBreakCode(TId id)
{
    return BreakCodes.Delete(id);
}

std::optional<ReasonCode> GetBreakCode(TId id)
{
    return BreakCodes.Get(id);
}

std::vector<ReasonCode> LoadBreakCodeList()
{
    return BreakCodes.List();
}

TId GetDocumentDefect(TId documentId)
{
    return SelectValue("select DefectId from documentdefect where DocumentId=%d", documentId);
}

void SetDocumentDefect(TId documentId, TId defectId)
{
    SetDocumentLink(DocumentLink::Defect, documentId, defectId);
}

TId GetDocumentWaste(TId documentId)
{
    return SelectValue("select WasteId from documentwaste where DocumentId=%d", documentId);
}

void SetDocumentWaste(TId documentId, TId wasteId)
{
    SetDocumentLink(DocumentLink::Waste, documentId, wasteId);
}
