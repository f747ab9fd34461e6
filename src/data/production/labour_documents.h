// Labour documents: a PPN plans the operations of one production order, line by line, on employees and machines.
// Registering one is a single locked transaction that numbers it, links it to the order and counts its lines
// against the order's card.
#pragma once

#include "core/definitions/kinds.h"
#include "core/result.h"
#include "core/types.h"

#include <QString>

#include <vector>

// One labour line as the windows, the line dialogs and the register functions pass it. Quantities are thousandths
// of the operation's unit, prices ten-thousandths, times seconds.
struct TPRItem {
    TId Id = 0; // The flow row of a loaded line; a new planned line carries its operation item here.
    TId DocumentId = 0;
    int RowIndex = 0;
    TId CommisionId = 0;
    TId RequestId = 0; // The card line, 0 outside the card.
    TId VocabularyId = 0;
    TId EmployerId = 0;
    TId EngineId = 0;
    TId UnitId = 0;
    TId OprRepeatId = 0;
    TId DefectId = 0;
    TId BreakId = 0;
    qint64 OprNominator = 0; // With `OprDenominator`: the products that a quantity of the line stands for.
    qint64 OprDenominator = 0;
    TSeconds UnitTime = 0; // Seconds per unit; 0 when the unit is not a time.
    TQuantity Count = 0;
    TQuantity EmployerCount = 0; // The employee's share of `Count`, for lines on an employee and a machine.
    TQuantity DefectCount = 0;
    TQuantity DisposedCount = 0; // What is still open at the line's source.
    TMoney Price = 0;
    TMoney WorkPrice = 0; // Per hour.
    QString Code;
    QString Name;
    QString UnitCode;
    QString EmployerCode;
    QString EmployerName;
    QString EngineCode;
    QString EngineName;
    QString SlotName; // The work centre: the name of the item's third code level.
    QString StepText;
    QString RepeatCode;
    QString RepeatName;
    TSeconds TimeStart = 0;
    TSeconds Time = 0;
    TSeconds EmployerTime = 0;
    TSeconds StartStamp = 0;
    QString DefectCode;
    QString DefectName;
    int Pmr = 1;        // 1 employee only, 2 machine only, 3 both.
    bool NoMul = false; // A set-up, not multiplied by the order's quantity.
    int Shift = 0;
    int RowKind = 0;
    int PlanState = 0;
    bool AcceptZeroPrice = false;
    bool Edited = false;
};
using TPRList = std::vector<TPRItem>;

// The resource flags of `TPRItem::Pmr`.
inline constexpr int PmrEmployer = 1;
inline constexpr int PmrEngine = 2;

// A labour document to register: PPN or RPN, for one production order, or a correction of one.
struct LabourDocument {
    TDocType DocType = TDocType::PPN;
    TId CorrectedId = 0; // Of a correction, whose warehouse and order are those of the corrected document.
    TId StockId = 0;
    TDay RegDate = 0; // 0 for the working date.
    TDay DocDate = 0; // 0 for the working date.
    QString Info;
    TId CommisionId = 0;
    TPRList Lines;
};

// Registers a PPN and returns its id. A line beyond what its card line still has open is split: the open part is
// counted against the card, the rest goes outside it. Reads `VocabularyId`, `RequestId`, `EmployerId`, `EngineId`,
// `Count`, `Price`, `EmployerCount`, `OprNominator`, `OprDenominator`, `Pmr`, `NoMul` and `OprRepeatId` of the lines.
Result<TId> RegisterPR(const LabourDocument& document);

// Registers a correction of the PPN `CorrectedId`. A line with an `Id` withdraws `-Count` of that line of the
// document, at most what is still open of it, and gives it back to its card line; a line without one is added, and
// counted against the card as `RegisterPR` does. Reads `Id`, `VocabularyId`, `RequestId`, `Count` and `Price`.
Result<TId> RegisterPRQ(const LabourDocument& correction);

// Registers an RPN: each line realises `Count` of the planned line `Id`, at most what is still open of it, and keeps
// its work record. A line of `Count` 0 keeps only the record, on the planned line. Reads the fields of `RegisterPR`
// but `EmployerCount`, and `Shift`, `TimeStart`, `Time`, `EmployerTime`, `WorkPrice`, `DefectCount`, `DefectId` and
// `BreakId`.
Result<TId> RegisterRR(const LabourDocument& document);

// Registers a correction of the RPN `CorrectedId`: each line withdraws `-Count` of its line `Id`, at most what still
// stands of it, and opens the planned line again by as much. Reads `Id`, `Count` and `Price`.
Result<TId> RegisterRRQ(const LabourDocument& correction);

// Withdraws whatever still stands of the RPN documents, by a correction of each, in one transaction: all or none.
Result<> CancelRRDocuments(const std::vector<TId>& documentIds);
