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
    int Pmr = 1; // 1 employee only, 2 machine only, 3 both.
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

// A labour document to register: PPN or RPN, for one production order.
struct LabourDocument {
    TDocType DocType = TDocType::PPN;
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
