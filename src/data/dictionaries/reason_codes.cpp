#include "data/dictionaries/reason_codes.h"

#include "data/documents/document_links.h"

namespace {

const DictionaryColumn<ReasonCode> CodeColumn("Code", &ReasonCode::Code, ColumnRole::Key);
const DictionaryColumn<ReasonCode> NameColumn("Name", &ReasonCode::Name);
const DictionaryColumn<ReasonCode> FlagColumn("Flag", &ReasonCode::Flag, ColumnRole::Fixed);
const DictionaryColumn<ReasonCode> EnabledColumn("Enabled", &ReasonCode::Enabled);

} // namespace

const Dictionary<ReasonCode> DefectDictionary(
    {
        .Table = "defect",
        .CodeTaken = "Taki symbol defektu już istnieje",
        .Gone = "Symbol został skasowany",
        .InUse = "Kod jest użyty",
        .UsedBy = {{"operationout", "DefectId"}, {"documentdefect", "DefectId"}},
    },
    {CodeColumn, NameColumn, FlagColumn, EnabledColumn});

const Dictionary<ReasonCode> WasteDictionary(
    {
        .Table = "waste",
        .CodeTaken = "Taki symbol konta już istnieje",
        .Gone = "Kod został skasowany",
        .InUse = "Kod jest użyty",
        .UsedBy = {{"documentwaste", "WasteId"}},
    },
    {CodeColumn, NameColumn, FlagColumn, EnabledColumn});

const Dictionary<ReasonCode> OprRepeatDictionary(
    {
        .Table = "oprrepeat",
        .CodeTaken = "Taki symbol konta już istnieje",
        .Gone = "Kod został skasowany",
        .InUse = "Kod jest użyty",
        .UsedBy = {{"operationflow", "OprRepeatId"}, {"operationout", "OprRepeatId"}},
    },
    {CodeColumn, NameColumn, EnabledColumn});

const Dictionary<ReasonCode> BreakCodeDictionary(
    {
        .Table = "breakcode",
        .CodeTaken = "Takie kod już istnieje",
        .Gone = "Kod został skasowany",
        .InUse = "Ten kod jest użyty",
        .UsedBy = {{"operationout", "BreakId"}},
    },
    {CodeColumn, NameColumn});

LookupList LoadReasonLookup(const Dictionary<ReasonCode>& reasons, bool enabledOnly)
{
    return reasons.Lookup(SqlIf(enabledOnly, Sql("Enabled<>0")));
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
