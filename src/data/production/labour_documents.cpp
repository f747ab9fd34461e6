#include "data/production/labour_documents.h"

#include "core/definitions/fixed_texts.h"
#include "core/sql/locked_write.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/documents/ledger/registration.h"
#include "data/items/items.h"
#include "data/items/stock_cards.h"
#include "data/production/labour_rules.h"

#include <algorithm>

namespace {

const QString EngineDeletedText = QStringLiteral("Maszyna została skasowana");
const QString WrongKindText = QStringLiteral("Niewłaściwy rodzaj dokumentu");
const QString NegativeCountText = QStringLiteral("Przynajmniej jedna pozycja ma ujemną ilość");
const QString CorrectionIncreaseText = QStringLiteral("Korekta nie może zwiększać ilości");
const QString DisposedExceededText =
    QStringLiteral("Przynajmniej dla jednego indeksu przekroczono wartość dysponowaną");

// The ids that the lines name in the field, each once; 0 names none.
TDatabaseIdArray NamedIds(const TPRList& lines, TId TPRItem::*field)
{
    TDatabaseIdArray ids;
    for (const TPRItem& line : lines) {
        if (line.*field > 0)
            ids.push_back(line.*field);
    }
    std::ranges::sort(ids);
    ids.erase(std::ranges::unique(ids).begin(), ids.end());
    return ids;
}

bool AllExist(const TPRList& lines, TId TPRItem::*field, const char* table)
{
    return AllRowsExist(table, NamedIds(lines, field));
}

Result<> CheckResources(const TPRList& lines)
{
    if (!AllExist(lines, &TPRItem::EmployerId, "employer"))
        return Refuse(EmployeeDeletedText);
    if (!AllExist(lines, &TPRItem::EngineId, "engine"))
        return Refuse(EngineDeletedText);
    if (!AllExist(lines, &TPRItem::DefectId, "defect"))
        return Refuse(DefectDeletedText);
    if (!AllExist(lines, &TPRItem::OprRepeatId, "oprrepeat"))
        return Refuse(OprRepeatDeletedText);
    return {};
}

Result<> CheckCardLines(const TPRList& lines)
{
    if (!AllExist(lines, &TPRItem::RequestId, "commisionrequest"))
        return Refuse(CommisionChangedText);
    return {};
}

// A document whose lines are all of quantity 0 has nothing to register; a negative quantity is a correction's.
Result<> CheckCounts(const TPRList& lines, bool isCorrection, bool keepsEmptyLines = false)
{
    if (std::ranges::any_of(lines, [&](const TPRItem& line) { return isCorrection ? line.Count > 0 : line.Count < 0; }))
        return Refuse(isCorrection ? CorrectionIncreaseText : NegativeCountText);
    if (!keepsEmptyLines && std::ranges::all_of(lines, [](const TPRItem& line) { return line.Count == 0; }))
        return Refuse(NoLinesText);
    if (keepsEmptyLines && lines.empty())
        return Refuse(NoLinesText);
    return {};
}

TDocument HeaderOf(const LabourDocument& document)
{
    return {.DocType = document.DocType,
            .StockId = document.StockId,
            .RegDate = document.RegDate,
            .DocDate = document.DocDate,
            .Info = document.Info.trimmed(),
            .CommisionId = document.CommisionId,
            .ReferenceId = document.CorrectedId};
}

TId CommisionOf(TId documentId)
{
    return SelectValue("select CommisionId from documentcommision where DocumentId=%d", documentId);
}

std::map<TId, OpenCardLine> LoadOpenCard(TId commisionId)
{
    std::map<TId, OpenCardLine> card;
    for (const auto& [id, itemId, open] : SelectAll<TId, TId, TQuantity>(
             "select Id,VocabularyId,Count-Done from commisionrequest where CommisionId=%d order by Id", commisionId))
        card[id] = {itemId, open};
    return card;
}

TId InsertLabourRow(TId documentId, TId doqumentId, TId referenceId, const TPRItem& line, TQuantity count)
{
    return Insert("insert into flow set DocumentId=%d, DoqumentId=%d, ReferenceId=%d, VocabularyId=%d, Count=%d, "
                  "ActualCount=Count, DisposedCount=Count, Price=%d, Kind=2",
                  documentId, doqumentId, referenceId, line.VocabularyId, count, line.Price);
}

void ChangeOpenCount(TId flowId, TQuantity actual, TQuantity disposed)
{
    Execute("update flow set ActualCount=ActualCount+(%d),DisposedCount=DisposedCount+(%d) where Id=%d", actual,
            disposed, flowId);
}

// The planned lines that a correction adds, counted against the card, without their resources.
void WritePlannedLines(TId documentId, TId commisionId, TId stockId, const TPRList& lines, bool withResources)
{
    for (const PlannedPart& part : SplitAgainstCard(lines, LoadOpenCard(commisionId))) {
        const TPRItem& line = lines[part.Line];
        EnsureEdge({.StockId = stockId, .VocabularyId = line.VocabularyId});
        SetIndexPrice(line.VocabularyId, line.Price);
        const TId flowId = InsertLabourRow(documentId, 0, 0, line, part.Count);
        if (withResources)
            Execute("insert into operationflow set FlowId=%d, EmployerId=%d, EngineId=%d, OprNominator=%d, "
                    "OprDenominator=%d, EmployerCount=%d, OprRepeatId=%d, NoMul=%d, Pmr=%d",
                    flowId, std::max<TId>(line.EmployerId, 0), std::max<TId>(line.EngineId, 0), line.OprNominator,
                    line.OprDenominator, part.EmployerCount, line.OprRepeatId, int(line.NoMul), line.Pmr);
        if (part.Counted > 0)
            Execute("update commisionrequest set Done=Done+%d where Id=%d and CommisionId=%d and VocabularyId=%d",
                    part.Counted, part.RequestId, commisionId, line.VocabularyId);
        Execute("insert into commisioncontent set FlowId=%d, CommisionId=%d, RequestId=%d, Nominator=%d, "
                "Denominator=%d",
                flowId, commisionId, part.RequestId, part.Counted, part.Count);
    }
}

// A row of a document that a line stands against, as registration finds it.
struct LabourRow {
    TId Id = 0;
    TId ReferenceId = 0;
    TId VocabularyId = 0;
    TQuantity ActualCount = 0;
    TQuantity DisposedCount = 0;
    TMoney Price = 0;
    TId RequestId = 0; // The card line that it was counted against, whole.
};

// The rows of the lines' `Id`s that belong to documents of the kind, or that are lines of `documentId` itself.
std::map<TId, LabourRow> LoadLabourRows(const TPRList& lines, TDocType docType, TId documentId = 0)
{
    std::map<TId, LabourRow> rows;
    const TDatabaseIdArray ids = NamedIds(lines, &TPRItem::Id);
    for (const LabourRow& row : SelectAll<LabourRow>(
             "select flow.Id,flow.ReferenceId,flow.VocabularyId,flow.ActualCount,flow.DisposedCount,flow.Price,"
             "ifnull(commisioncontent.RequestId,0) from flow join document on document.Id=flow.DocumentId "
             "left join commisioncontent on commisioncontent.FlowId=flow.Id where flow.Id in (%s) and flow.Kind=2 "
             "and document.DocType=%d and (%d=0 or flow.DocumentId=%2:d or flow.DoqumentId=%2:d) order by flow.Id",
             ids, docType, documentId))
        rows[row.Id] = row;
    return rows;
}

TPRItem ItemAndPriceOf(const LabourRow& row)
{
    return {.VocabularyId = row.VocabularyId, .Price = row.Price};
}

// Each line's withdrawal, added up by row, within what is open of it.
Result<> CheckWithdrawals(const TPRList& lines, const std::map<TId, LabourRow>& rows, TQuantity LabourRow::*open)
{
    std::map<TId, TQuantity> withdrawn;
    for (const TPRItem& line : lines) {
        if (line.Count == 0)
            continue;
        const auto row = rows.find(line.Id);
        if (row == rows.end())
            return Refuse(DisposedExceededText);
        withdrawn[line.Id] += line.Count < 0 ? -line.Count : line.Count;
        if (withdrawn[line.Id] > row->second.*open)
            return Refuse(DisposedExceededText);
    }
    return {};
}

Result<> WritePlannedCorrection(TId documentId, const LabourDocument& correction)
{
    TPRList withdrawals;
    TPRList added;
    for (const TPRItem& line : correction.Lines)
        (line.Id > 0 ? withdrawals : added).push_back(line);
    const std::map<TId, LabourRow> rows = LoadLabourRows(withdrawals, TDocType::PPN, correction.CorrectedId);
    OrThrow(CheckWithdrawals(withdrawals, rows, &LabourRow::DisposedCount));
    OrThrow(CheckCardLines(added));

    const TId commisionId = CommisionOf(documentId);
    for (const TPRItem& line : withdrawals) {
        if (line.Count == 0)
            continue;
        const LabourRow& row = rows.at(line.Id);
        InsertLabourRow(documentId, correction.CorrectedId, row.Id, ItemAndPriceOf(row), line.Count);
        ChangeOpenCount(row.Id, line.Count, line.Count);
        if (row.RequestId > 0)
            Execute("update commisionrequest set Done=Done-%d where Id=%d and CommisionId=%d and VocabularyId=%d",
                    -line.Count, row.RequestId, commisionId, row.VocabularyId);
    }
    WritePlannedLines(documentId, commisionId, correction.StockId, added, false);
    return {};
}

Result<> WriteExecutedLines(TId documentId, const LabourDocument& document)
{
    OrThrow(CheckResources(document.Lines));
    for (const TPRItem& line : document.Lines)
        OrThrow(CheckExecutedWorkTime(line.Time));
    const std::map<TId, LabourRow> planned = LoadLabourRows(document.Lines, TDocType::PPN);
    OrThrow(CheckWithdrawals(document.Lines, planned, &LabourRow::DisposedCount));
    if (std::ranges::any_of(document.Lines, [&](const TPRItem& line) { return !planned.contains(line.Id); }))
        return Refuse(DisposedExceededText);

    const TId commisionId = CommisionOf(documentId);
    for (const TPRItem& line : document.Lines) {
        TPRItem written = line;
        written.VocabularyId = planned.at(line.Id).VocabularyId;
        TId flowId = line.Id;
        if (line.Count > 0) {
            flowId = InsertLabourRow(documentId, 0, line.Id, written, line.Count);
            ChangeOpenCount(line.Id, 0, -line.Count);
        }
        Execute("insert into operationout set FlowId=%d, CommisionId=%d, RequestId=%d, EmployerId=%d, EngineId=%d, "
                "OprNominator=%d, OprDenominator=%d, NoMul=%d, Pmr=%d, Shift=%d, TimeStart=%d, Time=%d, "
                "EmployerTime=%d, WorkPrice=%d, DefectCount=%d, DefectId=%d, OprRepeatId=%d, BreakId=%d",
                flowId, commisionId, line.RequestId, std::max<TId>(line.EmployerId, 0), std::max<TId>(line.EngineId, 0),
                line.OprNominator, line.OprDenominator, int(line.NoMul), line.Pmr, line.Shift, line.TimeStart,
                line.Time, line.EmployerTime, line.WorkPrice, line.DefectCount, line.DefectId, line.OprRepeatId,
                line.BreakId);
    }
    return {};
}

Result<> WriteExecutedCorrection(TId documentId, const LabourDocument& correction)
{
    const std::map<TId, LabourRow> rows = LoadLabourRows(correction.Lines, TDocType::RPN, correction.CorrectedId);
    OrThrow(CheckWithdrawals(correction.Lines, rows, &LabourRow::DisposedCount));
    for (const TPRItem& line : correction.Lines) {
        if (line.Count == 0)
            continue;
        const LabourRow& row = rows.at(line.Id);
        InsertLabourRow(documentId, 0, row.Id, ItemAndPriceOf(row), line.Count);
        ChangeOpenCount(row.Id, line.Count, line.Count);
        ChangeOpenCount(row.ReferenceId, 0, -line.Count);
    }
    return {};
}

Result<TId> RegisterKind(const LabourDocument& document, TDocType docType, bool isCorrection, bool keepsEmptyLines,
                         const std::function<Result<>(TId)>& writeLines)
{
    if (document.DocType != docType || (document.CorrectedId != 0) != isCorrection)
        return Refuse(WrongKindText);
    if (const Result<> counts = CheckCounts(document.Lines, isCorrection, keepsEmptyLines); !counts)
        return Refuse(counts.error());
    return RegisterLabour(HeaderOf(document), writeLines);
}

} // namespace

Result<TId> RegisterPR(const LabourDocument& document)
{
    return RegisterKind(document, TDocType::PPN, false, false, [&](TId documentId) -> Result<> {
        OrThrow(CheckResources(document.Lines));
        OrThrow(CheckCardLines(document.Lines));
        Execute("update commision set Doc=1 where Id=%d", document.CommisionId);
        WritePlannedLines(documentId, document.CommisionId, document.StockId, document.Lines, true);
        return {};
    });
}

Result<TId> RegisterPRQ(const LabourDocument& correction)
{
    LabourDocument corrected = correction;
    corrected.StockId = SelectValue("select StockId from document where Id=%d", correction.CorrectedId);
    return RegisterKind(corrected, TDocType::PPN, true, false,
                        [&](TId documentId) { return WritePlannedCorrection(documentId, corrected); });
}

Result<TId> RegisterRR(const LabourDocument& document)
{
    return RegisterKind(document, TDocType::RPN, false, true,
                        [&](TId documentId) { return WriteExecutedLines(documentId, document); });
}

Result<TId> RegisterRRQ(const LabourDocument& correction)
{
    return RegisterKind(correction, TDocType::RPN, true, false,
                        [&](TId documentId) { return WriteExecutedCorrection(documentId, correction); });
}

Result<> CancelRRDocuments(const std::vector<TId>& documentIds)
{
    return LockedWrite(LedgerTables(), [&]() -> Result<> {
        for (const TId documentId : documentIds) {
            TPRList lines;
            for (const auto& [id, disposed] : SelectAll<TId, TQuantity>(
                     "select flow.Id,flow.DisposedCount from flow join document on document.Id=flow.DocumentId "
                     "where flow.DocumentId=%d and document.DocType=%d and flow.DisposedCount>0 order by flow.Id",
                     documentId, TDocType::RPN))
                lines.push_back({.Id = id, .Count = -disposed, .DisposedCount = -disposed});
            if (lines.empty())
                continue;
            OrThrow(RegisterRRQ({.DocType = TDocType::RPN, .CorrectedId = documentId, .Lines = lines}));
        }
        return {};
    });
}
